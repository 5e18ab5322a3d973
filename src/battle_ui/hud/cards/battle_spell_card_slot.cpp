/*
 * Drives one spell slot from two sides: calls from its owner hand it a team, a card or a tween,
 * and a check in each frame derives a layout from mana, cooldown and booster state. A change of
 * layout or of the lock redraws the icon, covers and effects, while the numbers that keep moving
 * are rewritten every frame. Init has to come before FlyIn and the mana calls, because it stores
 * the resting pose and the team they use.
 */
#include "battle_ui/hud/cards/battle_spell_card_slot.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle_ui/hud/hud_helpers.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "resources/constants.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr float kDealtScale = 0.8f;
constexpr float kFlySeconds = 0.2f;
constexpr float kUnlockPeak = 1.1f;

}  // namespace

void BattleSpellCardSlot::Init(TeamHandler& team) {
  _team = &team;
  // GetNewLayout never returns None, so the next frame with a card sees a change and redraws
  // everything.
  _currentLayout = Layout::None;
  RememberRestingPose();
  // The ultimate's slot goes through Init again for each battle; without this flag its effects
  // would pile up.
  if (std::exchange(_hasEffects, true)) return;
  AddUiEffect(*Accessor.SpawnableEffect, IsUltimate ? "ui_ultimateSpellSpawnable" : "ui_spellSpawnable");
  AddUiEffect(*Accessor.BoosterEffect, IsUltimate ? "ui_ultimateSpellSerialBooster" : "ui_spellSerialBooster");
}

void BattleSpellCardSlot::Set(velmor::BattleSpellCard* card) {
  BattleSpellCard = card;
  SetCanvasOverrideSorting(false);
  // Setting a card does not show the slot again. FlyIn does that for a dealt card, and the owner
  // does it for the ultimate.
  if (!card) return SetActive(false);

  const SpellCard& spell = card->SpellCard;
  Accessor.ManaCostUis->SetActive(spell.ManaCost >= 1);
  ResetManaCostUi();
  LoadSprite(*Accessor.Icon, GetSpellSlotResourceCategory(spell), spell.ResourceName());
  SlotGuide_Text->Text = spell.InGameSlotGuide;
  SetSlotGuideVisibility();
}

void BattleSpellCardSlot::FlyIn(Vec3 from) {
  Node& node = GetNode();
  node.SetPosition(from);
  node.SetLocalScale(kDealtScale);
  node.SetActive(true);
  Animate(Tweens::Sequence(this)
              .Append(Tweens::LocalMove(node, RestingPosition(), kFlySeconds))
              .Join(Tweens::Scale(node, 1, kFlySeconds)));
}

void BattleSpellCardSlot::UnlockUltimateSpellCard() {
  Unlock();
  G::Audio().Play(Constant::Sound::AddSpell);
  ShowUiEffect(Accessor.Frame->GetNode(), "ui_spellAdd");
  GetNode().SetLocalScale(0);
  Animate(Pop(GetNode(), kUnlockPeak));
}

void BattleSpellCardSlot::ResetManaCostUi() {
  if (BattleSpellCard) Accessor.ManaCostUis_Text->Text = std::to_string(BattleSpellCard->ManaCost());
}

void BattleSpellCardSlot::OnUpdateManaUis(int mana) {
  const GameContext& context = _team->Battle().Context;
  SetShaking(BattleSpellCard && !BattleSpellCard->InSpellCoolDown() && !context.IsReplay &&
             mana >= context.MaxSpellMana);
}

void BattleSpellCardSlot::OnPlayTimeEachSecond(int playTimeSeconds) {
  if (!IsLocked() || !BattleSpellCard) return;
  // With an unlock time of 60, second 45 shows 15, and second 70 shows 0 rather than -10.
  const int remainSeconds = BattleSpellCard->SpellCard.UnlockTimeSeconds - playTimeSeconds;
  Accessor.CoolTimeText->Text = std::to_string(std::max(0, remainSeconds));
}

void BattleSpellCardSlot::OnButtonReleased(bool isDrawableSpellCard, bool executed) {
  SetCanvasOverrideSorting(false);
  if (executed && isDrawableSpellCard) {
    OnButtonPressing();
  } else {
    ResetFormat();
  }
}

void BattleSpellCardSlot::OnFrame() {
  if (!_team || !BattleSpellCard) return;
  if (const Layout layout = GetNewLayout(); layout != _currentLayout) {
    _currentLayout = layout;
    DrawLayout();
    // Runs only on the change into Normal, so the animation does not start again in every frame
    // the card stays usable.
    if (layout == Layout::Normal) StartUsableAnimation();
  }
  UpdateUis();
}

BattleSpellCardSlot::Layout BattleSpellCardSlot::GetNewLayout() const {
  // The order sets the priority: an ultimate that is cooling down shows that even when mana is
  // short as well.
  if (IsUltimate && BattleSpellCard->InSpellCoolDown()) return Layout::InCoolTime;
  // The division drops the started unit: with a unit of 100, 399 mana counts as 3 and does not pay
  // for a cost of 4.
  if (_team->Mana.TotalMana / GameRule::Data().ManaUnitMax < BattleSpellCard->ManaCost()) return Layout::ManaLack;
  const TeamBoosterStateContext& boosters = _team->BoosterStateContext;
  const bool isMarked =
      BattleSpellCard == boosters.DiscountSpellCardWithoutDraw || boosters.IsWaitingSelectDecreaseDiscountSpell();
  return isMarked ? Layout::Booster : Layout::Normal;
}

// The lock is not part of the layout, so it is checked here and overrides it: a locked slot is
// grey and shows only the lock and the time text.
void BattleSpellCardSlot::DrawLayout() {
  const bool isOpen = !IsLocked();
  const bool isCooling = _currentLayout == Layout::InCoolTime;
  Accessor.Icon->Grayscale = !isOpen || isCooling || _currentLayout == Layout::ManaLack;
  Accessor.LockUis->SetActive(!isOpen);
  Accessor.CoolTimeText->SetActive(!isOpen || isCooling);
  Accessor.CoolTimeImage->SetActive(isOpen && _currentLayout == Layout::ManaLack);
  Accessor.BoosterEffect->SetActive(isOpen && _currentLayout == Layout::Booster);
  Accessor.SpawnableEffect->SetActive(isOpen && _currentLayout == Layout::Normal);
}

void BattleSpellCardSlot::UpdateUis() {
  if (_currentLayout == Layout::InCoolTime) {
    Accessor.CoolTimeText->Text = std::to_string(CeilToInt(BattleSpellCard->RemainCoolTimeSeconds()));
  } else if (_currentLayout == Layout::ManaLack) {
    // For a cost of 4 and a unit of 100, 300 mana leaves 1 - 300/400 = 0.25 covered. ManaLack
    // means the cost is above the whole units held, so with mana at zero or more the divisor is
    // not zero.
    const auto cost = static_cast<float>(BattleSpellCard->ManaCost() * GameRule::Data().ManaUnitMax);
    Accessor.CoolTimeImage->FillAmount = Clamp01(1 - static_cast<float>(_team->Mana.TotalMana) / cost);
  }
}

}  // namespace velmor
