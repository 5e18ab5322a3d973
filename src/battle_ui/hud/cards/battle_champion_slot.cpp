/*
 * Chooses and draws the state of a champion's card: waiting for mana or respawn, ready, spawning,
 * or on the field with its skill. OnFrame derives the layout from card and team, redraws when it
 * changes, and then refreshes countdown, gauge and health. The countdown's number, colour and
 * progress follow _currentLayout, so that is updated first. Set has to give the slot its card and
 * team before OnFrame does anything; a slot without a card is locked instead.
 */
#include "battle_ui/hud/cards/battle_champion_slot.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle_ui/hud/hud_helpers.h"
#include "battle_ui/visuals/overlays/hp_slider.h"
#include "data/rows/champion_card.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

// Two waits that end this close together would make the slot flicker between their layouts.
constexpr float kSameWaitSeconds = 0.5f;

}  // namespace

void BattleChampionSlot::Set(velmor::BattleChampionCard* card, TeamHandler& team) {
  BattleChampionCard = card;
  RememberRestingPose();
  // Lock draws the slot at once, before a team is set; DrawLayout tests _team first so as not to
  // touch the null card.
  if (!card) return Lock();

  _team = &team;
  // Taken before UpdateUis tints the text, to be put back when the wait is for mana.
  _originCoolTimeTextColor = Accessor.Portrait_CoolTimeText->Color;
  // Grades count from 0 and are shown from 1.
  Accessor.LevelText->Text = std::to_string(card->Champion.Grade + 1);
  SlotGuide_Text->Text = card->ChampionCard.InGameSlotGuide;
  LoadSprite(*Accessor.Portrait_Icon, ResourceCategoryType::IconUnit, card->ChampionCard.ResourceName());
  AddUiEffect(*Accessor.SpawnableEffect, "ui_championSpwanable");
  AddUiEffect(*Accessor.ReinforcedEffect, "ui_championReinforcedBooster");
  AddUiEffect(*Accessor.SkillUsableEffect, "ui_championActiveSkillUsable");
}

int BattleChampionSlot::CoolTime() const {
  // Rounded up, so 2.1 seconds reads 3, and 0 does not appear while some of the wait is left.
  return CeilToInt(_currentLayout == Layout::InCoolTime ? BattleChampionCard->RemainRespawnCoolTime()
                                                        : _team->Mana.GetRemainTimeUntilChampionManaFill());
}

Color BattleChampionSlot::CoolTimeColor() const {
  return _currentLayout == Layout::InCoolTime ? G::Theme().GetColor("danger") : _originCoolTimeTextColor;
}

float BattleChampionSlot::CoolTimeProgress() const {
  if (_currentLayout == Layout::InCoolTime) return BattleChampionCard->RespawnCoolTimeProgress();
  // Converted before dividing, as whole numbers would give 0 until the unit is full.
  return static_cast<float>(_team->Mana.TotalChampionMana) / static_cast<float>(GameRule::Data().ChampionManaUnitMax);
}

void BattleChampionSlot::OnUpdateChampionMana(int mana) {
  // A replay takes no orders from the player, so a change of mana does not shake the card there.
  if (!_team || _team->Battle().Context.IsReplay) return;
  SetShaking(!IsLocked() && BattleChampionCard->HasEnoughCost(mana) && BattleChampionCard->IsUseable());
}

void BattleChampionSlot::UpdateChampionGrade(int grade) {
  Accessor.LevelText->Text = std::to_string(grade + 1);
  ShowUiEffect(Accessor.Frame->GetNode(), "ui_championUpgrade");
}

void BattleChampionSlot::ShowResetCooldownEffect() { ShowUiEffect(Accessor.Frame->GetNode(), "ui_championResetCool"); }

void BattleChampionSlot::OnButtonReleased(bool isSpawning) {
  // A second touch on a card whose spawn is under way does not call that off.
  IsSpawning |= isSpawning;
  ResetFormat();
  SetCanvasOverrideSorting(false);
}

void BattleChampionSlot::OnFrame() {
  if (!_team) return;
  if (const Layout layout = GetNewLayout(); layout != _currentLayout) {
    _currentLayout = layout;
    DrawLayout();
    // A Reinforced card is ready as well, but it has its own effect and does not pulse.
    if (layout == Layout::Spawnable) StartUsableAnimation();
  }
  // Runs even when the layout stays, because seconds and gauge move on within it.
  UpdateUis();
  UpdateHpUi();
}

void BattleChampionSlot::OnLockChanged() {
  // OnFrame redraws on a change of layout alone, so a change of the lock has to redraw by itself.
  DrawLayout();
  SetShaking(!IsLocked() && _currentLayout == Layout::Spawnable);
}

BattleChampionSlot::Layout BattleChampionSlot::GetNewLayout() const {
  const UnitChampion& champion = BattleChampionCard->Champion;
  // Tested first, because the champion may still count as dead while its spawn is under way, and
  // the card would show as waiting or ready.
  if (IsSpawning) return Layout::Spawning;
  if (champion.IsDeadOrDespawned()) return GetWaitingLayout();
  if (champion.Charge.IsActiveSkillActivated()) return Layout::SkillUsable;
  return champion.Charge.Progress() < 1 ? Layout::SkillUnusable : Layout::InBattle;
}

BattleChampionSlot::Layout BattleChampionSlot::GetWaitingLayout() const {
  const bool hasMana = BattleChampionCard->HasEnoughCost(_team->Mana.TotalChampionMana);
  if (!BattleChampionCard->IsRespawnCoolTime()) {
    if (!hasMana) return Layout::ManaLack;
    // Mana and respawn are both ready in either case; the booster decides which look the card
    // gets.
    return _team->BoosterStateContext.IsSpellToNextSpawnChampion() ? Layout::Reinforced : Layout::Spawnable;
  }
  if (hasMana) return Layout::InCoolTime;

  const float respawnWait = BattleChampionCard->RemainRespawnCoolTime();
  const float manaWait = _team->Mana.GetRemainTimeUntilChampionManaFill();
  // Waits of 3.2 and 3.0 seconds are close enough to keep the present layout. A card that was not
  // waiting yet has none to keep and goes on to the comparison.
  if (IsInCool() && NearlyEqual(respawnWait, manaWait, kSameWaitSeconds)) return _currentLayout;
  // The longer wait is the one shown: respawn 2 and mana 5 give ManaLack with 5 seconds, respawn 8
  // and mana 3 give InCoolTime with 8.
  return respawnWait <= manaWait ? Layout::ManaLack : Layout::InCoolTime;
}

void BattleChampionSlot::DrawLayout() {
  const bool isOpen = !IsLocked();
  // An empty slot has no card to ask, so the team is tested first.
  const bool isOnField = _team && !BattleChampionCard->Champion.IsDeadOrDespawned();
  Accessor.Portrait_CoolTimeText->SetActive(isOpen && IsInCool());
  Accessor.Portrait_CoolTimeCover->SetActive(isOpen && _currentLayout == Layout::ManaLack);
  Accessor.SpawnableEffect->SetActive(isOpen && _currentLayout == Layout::Spawnable);
  Accessor.ReinforcedEffect->SetActive(_currentLayout == Layout::Reinforced);
  Accessor.SkillUsableEffect->SetActive(_currentLayout == Layout::SkillUsable);
  // The frame goes grey while the champion is on the field, the portrait while the card waits; a
  // lock greys both.
  Accessor.Frame->Grayscale = isOnField || !isOpen;
  Accessor.Portrait_Icon->Grayscale = IsInCool() || !isOpen;
  Accessor.BottomUis->SetActive(isOpen);
  Accessor.LockImage->SetActive(!isOpen);
}

void BattleChampionSlot::UpdateUis() {
  Accessor.SkillGauge->FillAmount = BattleChampionCard->Champion.Charge.Progress();
  if (!IsInCool()) return;
  const int seconds = CoolTime();
  // The cover shows what is left: a progress of 0.75 fills a quarter.
  Accessor.Portrait_CoolTimeCover->FillAmount = Clamp01(1 - CoolTimeProgress());
  Accessor.Portrait_CoolTimeText->Text = seconds < 0 ? "" : std::to_string(seconds);
  Accessor.Portrait_CoolTimeText->Color = CoolTimeColor();
}

void BattleChampionSlot::UpdateHpUi() {
  const UnitChampion& champion = BattleChampionCard->Champion;
  const bool isGone = champion.IsDeadOrDespawned();
  // A champion that is gone shows no health or shield, whatever its fields still hold.
  const std::array hp{champion.Health.MaxHp(), isGone ? 0 : champion.Hp, isGone ? 0 : champion.ShieldHp()};
  // The exchange stores the new values and returns the old ones, so the slider is called on a
  // change and not in every frame.
  if (std::exchange(_shownHp, hp) != hp) Accessor.HpSlider->Show(hp[0], hp[1], hp[2]);
}

}  // namespace velmor
