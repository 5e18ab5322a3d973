/*
 * Draws the full-size spell and rune cards and runs their pulsing glow and timed unlock effect.
 * Each SetAsync stores the id, then has the lock and badge redrawn from it and the face loaded.
 * While a card is enabled, change events for its kind bring the lock up to date without another
 * SetAsync.
 */
#include "ui/cards/crafted_card_slots.h"

#include "battle/skills/texts/skill_text.h"
#include "core/events/event_system.h"
#include "data/rows/spell_card.h"
#include "engine/animation/tweens.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "model/rules/ownership.h"
#include "resources/resource_manager.h"

namespace velmor {

constexpr float kGlowPulseSeconds = 0.4f;
constexpr float kUnlockEffectSeconds = 1.5f;

void CraftedCardSlot::ShowGlow() {
  // Ends any earlier pulse and restores full opacity, so that the new one swings between 1 and 0.5
  // instead of starting half faded.
  HideGlow();
  ShowSelectedUi();
  _glowTweener = Tweens::Fade(*Glow, 0.5f, kGlowPulseSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
}

void CraftedCardSlot::HideGlow() {
  _glowTweener.Kill();
  HideSelectedUi();
  // A killed pulse can stop at any opacity, and ShowSelectedUi alone would then show a dim glow.
  Glow->Color.A = 1;
}

void CraftedCardSlot::ShowUnlockEffect() {
  // A second call restarts the effect: the old node goes and its timer is stopped, so it cannot
  // cut the new one short.
  RemoveUnlockEffect();
  _unlockEffect = G::ResourceManager().Instantiate(ResourceCategoryType::EffectUiCommon, "Ui_Unlock", &GetNode());
  if (!_unlockEffect) return;
  _unlockEffect->SetLocalPosition(LockUis->GetNode().LocalPosition());
  _unlockEffect->SetLocalScale(1);
  _callBackTimer->StartTimer(kUnlockEffectSeconds, this, &CraftedCardSlot::RemoveUnlockEffect);
}

void CraftedCardSlot::OnCreate() { _callBackTimer = &GetNode().GetOrAddComponent<CallBackTimer>(); }

// A slot put away stops its effect at once, and the timer never fires later.
void CraftedCardSlot::OnDisable() {
  CollectionCardSlot::OnDisable();
  RemoveUnlockEffect();
}

void CraftedCardSlot::RemoveUnlockEffect() {
  if (_callBackTimer) _callBackTimer->StopTimer();
  // The field is emptied before the node is destroyed, so a repeated call finds nothing to remove.
  if (const Ref<Node> effect = std::exchange(_unlockEffect, nullptr)) effect->Destroy();
}

AsyncGroupHandle SpellCardSlot::SetAsync(int spellCardId, int selectedSummonerCardId, int summonerCardLevel,
                                         bool isSimpleDescription, bool ignoreCardInfoChange) {
  _cardId = spellCardId;
  // Must be set before UpdateLock and RefreshBadge, which both read it.
  _ignoreCardInfoChange = ignoreCardInfoChange;
  AsyncGroupHandle loads = Face->SetAsync(spellCardId);
  if (!isSimpleDescription) {
    const SpellCard& card = SpellCard::Table()[spellCardId];
    const int summonerCardId = card.IsCommon() ? selectedSummonerCardId : card.SummonerCardId;
    Face->Description->Text = SkillTextHelper::GenerateSkillText(card, summonerCardId, summonerCardLevel, false);
  }
  UpdateLock();
  RefreshBadge();
  return loads;
}

bool SpellCardSlot::IsUltimate() const { return SpellCard::Table()[_cardId].IsUltimate; }

// An id below 1 counts as locked without asking the collection.
bool SpellCardSlot::IsLocked() const { return _cardId < 1 || !UserExtensions::HasSpellCard(G::Uc(), _cardId); }

void SpellCardSlot::OnEnable() {
  CraftedCardSlot::OnEnable();
  G::EventSystem().RegisterListener<UserSpellCardChangeEvent>(this, &SpellCardSlot::UpdateLock);
}

AsyncGroupHandle RuneCardSlot::SetAsync(int runeId) {
  _cardId = runeId;
  UpdateLock();
  RefreshBadge();
  return Face->SetAsync(runeId);
}

bool RuneCardSlot::IsLocked() const { return _cardId < 1 || !UserExtensions::HasRune(G::Uc(), _cardId); }

void RuneCardSlot::OnEnable() {
  CraftedCardSlot::OnEnable();
  G::EventSystem().RegisterListener<UserRuneChangeEvent>(this, &RuneCardSlot::UpdateLock);
}

}  // namespace velmor
