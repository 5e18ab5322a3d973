/*
 * Filters what a unit wants to show and passes the rest to the battle's view. Clips go through
 * `SetAnimation`, which weighs death and crowd control, while markers are remembered so that only
 * real changes reach the view. Hit point changes become signed text with a font chosen by type.
 * The hit flash is a short task that turns a shader state on and off again.
 */
#include "battle/simulation/units/parts/unit_look.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr float kHitFlashSeconds = 0.1f;

// By `HpTextUpdateType`, from `Heal` on.
constexpr FloatingTextFont kHpFonts[] = {
    FloatingTextFont::Heal,
    FloatingTextFont::DefaultDamage,
    FloatingTextFont::PhysicalSkillDamage,
    FloatingTextFont::MagicalSkillDamage,
    FloatingTextFont::FixedSkillDamage,
    FloatingTextFont::CriticalPhysicalSkillDamage,
    FloatingTextFont::CriticalMagicalSkillDamage,
    FloatingTextFont::CriticalFixedSkillDamage,
};

}  // namespace

BattleView& UnitLook::View() const {
  // Static because a reference is returned. It spares the callers a check for the team's own unit.
  static BattleView nothing;
  return _unit.UnitObjectType == UnitObjectType::Team ? nothing : _unit.Battle().View;
}

void UnitLook::SetBodyVisible(bool isVisible) {
  if (isVisible) return View().ShowBody(_unit);
  SetSelected(false);
  SetMarker(UnitMarker::TutorialGuideTarget, false);
  // Forced, because on a despawn the state is already `Despawned` and a plain request would be
  // dropped.
  SetAnimation(BasicStateType::Idle, 1, true);
  RefreshHpUi();
  View().HideBody(_unit);
}

void UnitLook::SetAnimation(std::string_view name, float speed, bool forcePlay) {
  if (name.empty() || (_unit.IsDeadOrDespawned() && !forcePlay)) return;
  // The summoner of a side that gave up is alive in name only, and has its death to finish.
  if (_unit.IsDying() && !forcePlay) return;
  const CrowdControlState::Animation imposed = _unit.CcState().AnimationType;
  // Force does not get past this: while a clip is imposed, only that same clip goes through.
  if (imposed != CrowdControlState::Animation::Allow && GetAnimationName(imposed) != name) return;
  View().SetAnimation(_unit, {std::string(name), forcePlay, speed});
}

void UnitLook::SetAnimation(BasicStateType state, float speed, bool forcePlay) {
  SetAnimation(_unit.GetAnimationName(state), speed, forcePlay);
}

void UnitLook::SetAnimationIfCcState(CrowdControlState::Animation imposed) {
  using enum CrowdControlState::Animation;
  if (imposed == Pause) return View().StopAnimation(_unit);
  // This and the next case pass through the filter in `SetAnimation`, so `CcState` must already
  // hold the new value, or the clip it still imposes can block them.
  if (imposed == Walk) return SetAnimation(BasicStateType::Move, _unit.MoveSpeedMultiplier());
  if (imposed == Allow) return SetAnimation(_unit.State);
  // Goes straight to the view, so it does not depend on what `CcState` holds at this moment.
  if (!_unit.IsDeadOrDespawned()) View().SetAnimation(_unit, {.AnimationName = std::string(GetAnimationName(imposed))});
}

void UnitLook::SetShaderState(ShaderTypeFlag state, bool isOn) {
  if (state != ShaderTypeFlag::None) View().SetShaderState(_unit, state, isOn);
}

void UnitLook::SetMarker(UnitMarker marker, bool isOn) {
  // The index must stay below 4, the size of `_markers`, since `operator[]` does not check it.
  const auto index = static_cast<size_t>(marker);
  if (_markers[index] == isOn) return;
  _markers[index] = isOn;
  View().SetMarker(_unit, marker, isOn);
}

void UnitLook::SetSelected(bool isSelected) {
  // A despawned unit can still be deselected, which `SetBodyVisible` relies on when it hides the
  // body.
  if (_markers[static_cast<size_t>(UnitMarker::Selected)] == isSelected || (isSelected && _unit.IsDespawned())) return;
  SetShaderState(ShaderTypeFlag::Targeted, isSelected);
  SetMarker(UnitMarker::Selected, isSelected);
}

void UnitLook::FlashHit() { _unit.Battle().Tasks.Start(ProcessShowHitEffect()); }

Task UnitLook::ProcessShowHitEffect() {
  SetShaderState(ShaderTypeFlag::Hit, true);
  co_await _unit.Battle().WaitFixedSeconds(kHitFlashSeconds);
  // The unit may have left the field during the wait.
  if (!_unit.IsDespawned()) SetShaderState(ShaderTypeFlag::Hit, false);
}

void UnitLook::SetStatusBarVisible(bool isVisible) { View().SetStatusBarVisible(_unit, isVisible); }

void UnitLook::RefreshHpUi() {
  // A unit despawned by a skill can still have `Hp`, so its bar is set to 0 here.
  View().UpdateHpUi(_unit, _unit.Health.MaxHp(), _unit.IsDespawned() ? 0 : _unit.Hp, _unit.ShieldHp());
}

void UnitLook::ShowFloatingText(std::string_view text, FloatingTextFont font, HpTextUpdateType hitType) {
  if (!GameRule::Data().UseFloatingText || text.empty() || _unit.IsDespawned()) return;
  // Uses the battle's view directly, so the team's own unit can show text although `View()` gives
  // it nothing else.
  _unit.Battle().View.ShowFloatingText(_unit, text, font, hitType);
}

void UnitLook::ShowHpChangeText(int diff, HpTextUpdateType type) {
  if (type == HpTextUpdateType::None) return;
  // `Heal` gives index 0. `None` has no font and must be turned away first, and a new type needs
  // its entry at the matching place in the table.
  const FloatingTextFont font = kHpFonts[static_cast<int>(type) - static_cast<int>(HpTextUpdateType::Heal)];
  // A heal of 25 reads "+25" and a loss of 25 reads "25". The 64 bits keep `abs` defined for the
  // lowest int.
  ShowFloatingText(fmt::format("{}{}", diff > 0 ? "+" : "", std::abs(int64_t{diff})), font, type);
}

void UnitLook::ShowFloatingBuffText(std::string_view text) {
  ShowFloatingText(text, _unit.IsAlly ? FloatingTextFont::AllyBuff : FloatingTextFont::EnemyBuff);
}

}  // namespace velmor
