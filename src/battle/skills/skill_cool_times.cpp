/*
 * Keeps one ticker for each action name and runs a unit's cool times on the battle's clock. A
 * ticker is created when its action first starts a cool time and is started again after that.
 * Queries on a name without a ticker answer as if nothing were cooling down, and changes to it do
 * nothing. The two update methods refit a running ticker to the unit's present speed.
 */
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/skill_system.h"

namespace velmor {

const ActiveTicker* SkillSystem::GetActionTicker(std::string_view actionName) const {
  const auto found = _coolTickers.find(actionName);
  return found == _coolTickers.end() ? nullptr : &found->second;
}

ActiveTicker* SkillSystem::FindTicker(std::string_view actionName) {
  // The cast is sound because this method is not const, so the map it searches is not either.
  return const_cast<ActiveTicker*>(GetActionTicker(actionName));
}

void SkillSystem::StartActionCoolTime(std::string_view actionName, float seconds) {
  StartActionCoolTime(actionName, _actor.Battle().Clock.ToTicks(seconds));
}

void SkillSystem::StartActionCoolTime(std::string_view actionName, int durationTick) {
  if (ActiveTicker* ticker = FindTicker(actionName)) {
    ticker->Start(durationTick);
  } else {
    _coolTickers.emplace(actionName, ActiveTicker(_actor.Battle().Clock, durationTick));
  }
}

bool SkillSystem::IsActionCoolTime(std::string_view actionName) const {
  const ActiveTicker* ticker = GetActionTicker(actionName);
  return ticker && ticker->Active();
}

float SkillSystem::RemainActionCoolTime(std::string_view actionName) const {
  const ActiveTicker* ticker = GetActionTicker(actionName);
  return ticker ? ticker->RemainTime() : 0;
}

// Gives 0 for an action that never started, so 0 alone does not tell that a cool time has just
// begun.
float SkillSystem::GetCoolTimeProgress(std::string_view actionName) const {
  const ActiveTicker* ticker = GetActionTicker(actionName);
  return ticker ? ticker->Progress() : 0;
}

void SkillSystem::SetActionCoolTimeProgress(std::string_view actionName, float progressPercent) {
  ActiveTicker* ticker = FindTicker(actionName);
  if (!ticker) return;
  // One that ran out long ago counts as having just run out.
  if (ticker->ElapsedTick() > ticker->DurationTick()) ticker->Skip(ticker->DurationTick() - ticker->ElapsedTick());

  // Adds to the progress rather than setting it, and the clamp keeps the sum within 0 and 1. At
  // 0.75 of 200 ticks, adding 0.5 stops at 1 and skips 0.25 * 200 = 50 ticks; a negative value
  // goes back.
  const float current = ticker->Progress();
  ticker->Skip(ToInt((Clamp01(current + progressPercent) - current) * static_cast<float>(ticker->DurationTick())));
}

void SkillSystem::PauseActionCoolTime(std::string_view actionName) {
  if (ActiveTicker* ticker = FindTicker(actionName)) ticker->Pause();
}

void SkillSystem::ResumeActionCoolTime(std::string_view actionName) {
  if (ActiveTicker* ticker = FindTicker(actionName)) ticker->Resume();
}

void SkillSystem::Pause() {
  for (auto& [name, ticker] : _coolTickers) {
    if (ticker.Active()) ticker.Pause();
  }
}

// Reaches every ticker, so a cool time that was paused by its own name resumes here as well.
void SkillSystem::Resume() {
  for (auto& [name, ticker] : _coolTickers) ticker.Resume();
}

// Keeps the progress, and divides what remains by the new speed alone: going back to normal speed takes nothing back.
void SkillSystem::UpdateSkillChargeTimer() {
  const float speed = _actor.GetStatusValue(StatusType::SkillChargeSpeed);
  if (!_actor.Charge.IsUnlocked() || speed <= 0) return;
  ActiveTicker* ticker = FindTicker(_actor.Skills->ActiveDesc->Name);
  // A progress of 1 must not get past this line, as the division below would be by zero.
  if (!ticker || !ticker->Active() || ticker->Progress() >= 1) return;

  // With 5 of 10 seconds left and a speed of 2, 2.5 remain. The total becomes 2.5 / (1 - 0.5) = 5,
  // of which 2.5 count as elapsed, so the progress is still one half.
  const float remaining = ticker->RemainTime() / speed;
  const float total = remaining / (1 - ticker->Progress());
  ticker->Start(total, _actor.Battle().Clock.ToTicks(total - remaining));
}

void SkillSystem::UpdateDefaultAttackCoolTimer() {
  ActiveTicker* ticker = FindTicker(kDefaultAttackActionName);
  // Keeps the elapsed ticks, not the progress: 30 ticks into 60, a new duration of 40 leaves 10.
  if (ticker && ticker->Active()) ticker->Start(_actor.DefaultAttackCoolTime(), ticker->ElapsedTick());
}

}  // namespace velmor
