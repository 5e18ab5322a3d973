/*
 * Derives the state of the charge from the skill system's ticker for the active skill: while the
 * ticker is active the skill is still charging, and once it is inactive the skill is full. The
 * first charge starts once, on spawn or on the grade that unlocks the skill; later spawns resume a
 * ticker that was paused. The warm-up and ready effects are switched on by
 * `UpdateActiveSkillEffect` and taken off by the two hide methods.
 */
#include "battle/simulation/units/parts/active_skill_charge.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/skill_system.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// Serves both as the remaining time at which the warm-up begins and as the time its marker stays,
// so the marker goes out about when the charge is full.
constexpr float kWarmUpSeconds = 3;

}  // namespace

bool ActiveSkillCharge::IsActiveSkillAvailableGrade() const {
  // The rule counts grades from 1.
  return _unit.Grade >= GameRule::Data().EnableActiveSkillFromThisChampionGrade - 1;
}

bool ActiveSkillCharge::IsUnlocked() const { return _unit.Skills->ActiveDesc && IsActiveSkillAvailableGrade(); }

// Needs an active skill to exist, so callers check the unlock first.
const std::string& ActiveSkillCharge::SkillName() const { return _unit.Skills->ActiveDesc->Name; }

const ActiveTicker* ActiveSkillCharge::Ticker() const {
  return IsUnlocked() ? _unit.SkillSystem->GetActionTicker(SkillName()) : nullptr;
}

bool ActiveSkillCharge::IsActiveSkillAvailable() const { return Ticker() && !Ticker()->Active(); }

bool ActiveSkillCharge::IsActiveSkillActivated() const {
  return Progress() >= 1 && _unit.Decider.CanExecuteActiveAction();
}

float ActiveSkillCharge::Progress() const { return Ticker() ? Ticker()->Progress() : 0; }

float ActiveSkillCharge::DurationTime() const {
  const float speed = _unit.GetStatusValue(StatusType::SkillChargeSpeed);
  if (!IsUnlocked() || speed <= 0) return 0;
  // A running charge keeps the duration it has. Otherwise a cool time of 30 at a speed of 1.5
  // gives 20 seconds.
  return Ticker() && Ticker()->Active() ? Ticker()->DurationTime() : _unit.Skills->ActiveDesc->CoolTime / speed;
}

void ActiveSkillCharge::UpdateActiveCoolTimeProgress(float diffPercent, bool showFloatText) {
  if (!IsUnlocked()) return;
  _unit.SkillSystem->SetActionCoolTimeProgress(SkillName(), diffPercent);
  if (!showFloatText) return;
  const std::string text = fmt::format("{}{}", diffPercent > 0 ? "+" : "-", ToInt(std::abs(diffPercent) * 100));
  _unit.Look.ShowFloatingText(text, FloatingTextFont::SkillEnergy);
}

void ActiveSkillCharge::StartActiveSkillCoolTime() {
  const float duration = DurationTime();
  // The duration is tested first, so a locked skill doesn't use up the single start.
  if (duration <= 0 || std::exchange(_isStarted, true)) return;
  _unit.SkillSystem->StartActionCoolTime(SkillName(), duration);
}

void ActiveSkillCharge::OnSpawn() {
  // An inactive ticker means a full charge, which `_isStarted` keeps from starting over.
  if (Ticker() && Ticker()->Active()) return _unit.SkillSystem->ResumeActionCoolTime(SkillName());
  StartActiveSkillCoolTime();
}

// A skill that has to be earned comes fully charged.
void ActiveSkillCharge::OnGradeUp() {
  if (_isStarted || !IsUnlocked() || GameRule::Data().EnableActiveSkillFromThisChampionGrade <= 1) return;
  StartActiveSkillCoolTime();
  UpdateActiveCoolTimeProgress(1, false);
}

void ActiveSkillCharge::Rest() {
  if (IsUnlocked()) _unit.SkillSystem->PauseActionCoolTime(SkillName());
}

void ActiveSkillCharge::UpdateActiveSkillEffect() {
  const ActiveTicker* ticker = Ticker();
  if (!ticker) return;
  if (!ticker->Active()) {
    _unit.Look.SetMarker(UnitMarker::ActiveSkillReady, true);
  } else if (!_warmUp.IsRunning() && ticker->RemainTime() <= kWarmUpSeconds) {
    _warmUp = _unit.Battle().Tasks.Start(ProcessWarmUp());
  }
}

Task ActiveSkillCharge::ProcessWarmUp() {
  _unit.Look.SetShaderState(ShaderTypeFlag::ActiveSkill, true);
  _unit.Look.SetMarker(UnitMarker::ActiveSkillWarmUp, true);
  co_await _unit.Battle().WaitSeconds(kWarmUpSeconds);
  _unit.Look.SetMarker(UnitMarker::ActiveSkillWarmUp, false);
}

void ActiveSkillCharge::HideActiveSkillActiveEffect() { _unit.Look.SetMarker(UnitMarker::ActiveSkillReady, false); }

void ActiveSkillCharge::HideActiveSkillWarmUpEffect() {
  _warmUp.Stop();
  _unit.Look.SetMarker(UnitMarker::ActiveSkillWarmUp, false);
}

}  // namespace velmor
