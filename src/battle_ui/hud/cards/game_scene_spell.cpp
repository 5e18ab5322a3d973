/*
 * Keeps the spell bar in step with a HandDealer that is made anew for each battle. Init clears the
 * last battle, creates the dealer and fills the preview, the ultimate and the hand; from then on
 * the dealer's events empty, restore or refill single slots, and changes of mana, cost and time
 * are passed on. The hand in SpellCardButtons shares its indexes with the dealer's slots, so the
 * ultimate may only be appended behind it.
 */
#include "battle_ui/hud/cards/game_scene_spell.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/hand_dealer.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/hud/cards/mana_bar.h"
#include "battle_ui/hud/cards/next_battle_spell_card_slot.h"
#include "core/log.h"
#include "data/rows/tutorial_trigger.h"
#include "engine/scene/hierarchy.h"
#include "resources/resource_manager.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameSceneSpell");
constexpr Vec2 kFirstSlot{65, -65};
constexpr Vec2 kSlotStep{116, 0};
constexpr float kUltimateSlotWidth = 154;

}  // namespace

// Defined here, where HandDealer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
GameSceneSpell::GameSceneSpell() = default;
GameSceneSpell::~GameSceneSpell() = default;

void GameSceneSpell::Init(TeamHandler& team) {
  CleanToRestartReplay();
  _team = &team;
  _dealer = std::make_unique<HandDealer>(team);
  // Comes before the speed update, since it resets the speed that the bar compares with.
  Accessor.ManaBar->Init();
  OnChangeManaRegenSpeed();
  LoadSprite(*Accessor.SummonerFrame_Illust, ResourceCategoryType::IconUnit, std::to_string(team.Summoner->TableId));
  Accessor.NextSpell_NextBattleSpellCardSlot->Set(_dealer->NextCard);
  SetUltimateSpellCard();
  BuildSpellCardButtons();
  OnUpdateMana(false);
}

void GameSceneSpell::CleanToRestartReplay() {
  // The dealer goes first, because its listeners index into the list that is cleared next.
  _dealer.reset();
  SpellCardButtons.clear();
  DestroyChildAll(*Accessor.SpellButtons);
  Accessor.SummonerFrame->SetActive(true);
}

void GameSceneSpell::SetUltimateSpellCard() {
  BattleSpellCard* card = _team->Deck.UltimateSpellCard;
  BattleSpellCardSlot& slot = *Accessor.UltimateSpellCardSlot;
  // Must precede Set, which hides the slot again when there is no ultimate. A slot hidden in an
  // earlier battle comes back this way.
  slot.SetActive(true);
  slot.Init(*_team);
  slot.Set(card);
  // The countdown is written only for a locked slot, so the lock comes before the call with second
  // 0, which shows the full unlock time.
  slot.Lock();
  slot.OnPlayTimeEachSecond(0);

  // Both nodes fill the bar in the template, so these do not add up over restarts.
  const float shift = card ? 0 : -kUltimateSlotWidth;
  Accessor.Hand->SetAnchoredPosition({shift, 0});
  Accessor.GuardMapScroll->SetOffsets({0, 0}, {shift, 0});
}

void GameSceneSpell::BuildSpellCardButtons() {
  const auto slotTemplate = G::ResourceManager().LoadComponent<BattleSpellCardSlot>(
      ResourceCategoryType::UiTemplateGameScene, "BattleSpellCardSlot");
  // Returns before the listeners are added, so no dealer event can index into the empty list.
  if (!slotTemplate) return kLog.GameError("ProcessBuildSpellCardButtons", "Spell Card Button Load Fail");

  for (const HandDealer::Slot& dealt : _dealer->Slots) {
    auto& slot = slotTemplate.Instantiate(Accessor.SpellButtons.Get());
    // The size is read before the slot is added, so it serves as the index: the third slot lands
    // at x = 65 + 2 * 116 = 297.
    slot.GetNode().SetAnchoredPosition(kFirstSlot + kSlotStep * static_cast<float>(SpellCardButtons.size()));
    slot.Init(*_team);
    slot.Set(dealt.Card);
    SpellCardButtons.push_back(&slot);
  }
  ListenToDealer();
}

void GameSceneSpell::ListenToDealer() {
  _dealer->SlotEmptied.Add(this, [this](int slot) { SpellCardButtons[slot]->Set(nullptr); });
  _dealer->SlotKept.Add(this, [this](int slot) { SpellCardButtons[slot]->ResetFormat(); });
  _dealer->DealLanded.Add(this, &GameSceneSpell::OnDealLanded);
}

// The slot was hidden when it was emptied, and FlyIn shows it again. It starts from the preview's
// place, and only then does the preview move on to the following card.
void GameSceneSpell::OnDealLanded(int index) {
  NextBattleSpellCardSlot& preview = *Accessor.NextSpell_NextBattleSpellCardSlot;
  SpellCardButtons[index]->Set(_dealer->Slots[index].Card);
  SpellCardButtons[index]->FlyIn(preview.GetNode().Position());
  preview.Set(_dealer->NextCard);
}

void GameSceneSpell::OnFrame() {
  if (_team && _dealer)
    Accessor.NextSpell_NextBattleSpellCardSlot->ShowCoolTime(_dealer->NextCardCoolTimer.RemainTime());
}

void GameSceneSpell::OnShow(float duration) {
  Accessor.ManaBar->OnShow();
  if (!IsHiddenByTutorial(_team->Battle().Context, TutorialActionUiControlType::Spell)) _slide.In(GetNode(), duration);
}

void GameSceneSpell::ShowNormalSlotGuide() {
  for (BattleSpellCardSlot* slot : SpellCardButtons) {
    // An unlocked ultimate is in this list too, but has its own pair of guide methods.
    if (!slot->IsUltimate) slot->ShowSlotGuide();
  }
}

void GameSceneSpell::HideNormalSlotGuide() {
  for (BattleSpellCardSlot* slot : SpellCardButtons) {
    if (!slot->IsUltimate) slot->HideSlotGuide();
  }
}

void GameSceneSpell::ShowUltimateSlotGuide() { Accessor.UltimateSpellCardSlot->ShowSlotGuide(); }

void GameSceneSpell::HideUltimateSlotGuide() { Accessor.UltimateSpellCardSlot->HideSlotGuide(); }

void GameSceneSpell::LockUltimateSpell() { Accessor.UltimateSpellCardSlot->Lock(); }

void GameSceneSpell::UnlockUltimateSpell() { Accessor.UltimateSpellCardSlot->Unlock(); }

void GameSceneSpell::OnPlayTimeEachSecond(int playTimeSeconds) {
  Accessor.UltimateSpellCardSlot->OnPlayTimeEachSecond(playTimeSeconds);
}

void GameSceneSpell::OnUpdateMana(bool showChargeEffect) {
  const int totalMana = _team->Mana.TotalMana;
  Accessor.ManaBar->UpdateSpellManaUis(totalMana, showChargeEffect);
  // The ultimate gets these updates only once it has been unlocked and added to the list.
  for (BattleSpellCardSlot* slot : SpellCardButtons) slot->OnUpdateManaUis(totalMana);
}

void GameSceneSpell::OnChangeManaRegenSpeed() {
  Accessor.ManaBar->UpdateManaSpeedUis(_team->Mana.ManaRegenerationSpeed());
}

void GameSceneSpell::OnChangeSpellManaCost() {
  std::ranges::for_each(SpellCardButtons, &BattleSpellCardSlot::ResetManaCostUi);
  // Called apart from the list, so that a locked ultimate also shows its new cost. Once it is
  // unlocked it is updated twice, which writes the same text.
  Accessor.UltimateSpellCardSlot->ResetManaCostUi();
}

void GameSceneSpell::OnSpellReservationDropped(const BattleSpellCard& card) {
  for (BattleSpellCardSlot* slot : SpellCardButtons) {
    if (slot->BattleSpellCard == &card) slot->ResetFormat();
  }
}

void GameSceneSpell::OnUnlockUltimateSpellCard() {
  BattleSpellCardSlot* slot = Accessor.UltimateSpellCardSlot.Get();
  // Without a card there is nothing to unlock, and a second call must not add the slot twice.
  if (!slot->BattleSpellCard || std::ranges::count(SpellCardButtons, slot) > 0) return;
  slot->UnlockUltimateSpellCard();
  SpellCardButtons.push_back(slot);
}

}  // namespace velmor
