/*
 * Answers whether the conditions of a script's triggers hold at the current control tick.
 * TutorialStateContext judges those about time and other triggers itself, from its lists of
 * selected and retired triggers, and hands the rest to the team handler of the side they concern.
 * The handlers' own overloads stand at the end and read that side's cards, mana and towers.
 */
#include <algorithm>

#include "battle/simulation/units/kinds/unit_champion.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "tutorial/script/tutorial_game_controller.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor {
namespace {

constexpr Logger kLog("Tutorial");

}  // namespace

// All conditions must hold, so a trigger without any is ready at once. An empty entry counts as
// met, and so does a kind that has no overload, after it is logged.
bool TutorialStateContext::CheckTriggerCondition(const Trigger& trigger) const {
  return std::ranges::all_of(trigger.Row.Conditions, [this](const auto& condition) {
    bool holds = true;
    if (condition && !TutorialTriggerConditionKinds::Visit(
                         *condition, [&](const auto& c) { holds = CheckTutorialTriggerCondition(c); })) {
      const TutorialTriggerCondition& unknown = *condition;
      kLog.GameErrorFormat("CheckTriggerCondition", "CheckTutorialTriggerCondition is not defined.",
                           "ConditionType={0}", ShortTypeName(typeid(unknown)));
    }
    return holds;
  });
}

// Looks at this one kind of condition and takes all others as met, since it asks only whether the
// trigger still has a purpose, not whether it is ready.
bool TutorialStateContext::CheckTriggerConditionOnlyTriggerNotCompleted(const Trigger& trigger) const {
  return std::ranges::all_of(trigger.Row.Conditions, [this](const auto& condition) {
    const auto* wait = dynamic_cast<const TutorialTriggerConditionTriggerNotCompleted*>(condition.get());
    return !wait || CheckTutorialTriggerConditionOnlyTriggerNotCompleted(*wait);
  });
}

bool TutorialStateContext::CheckTutorialTriggerConditionOnlyTriggerNotCompleted(
    const TutorialTriggerConditionTriggerNotCompleted& condition) const {
  // Unlike the full check further down, this needs neither a selected trigger nor any time gone
  // by.
  return !Find(_retired, condition.TriggerId);
}

bool TutorialStateContext::HasPassed(int sinceTick, float seconds) const {
  // At 20 ticks a second, 0.99 seconds is cut to 19 ticks, so a wait from tick 100 ends at tick
  // 119.
  return _gameControlTick - sinceTick >= _battle.Clock.ToWholeTicks(seconds);
}

// Never a tick early: the battle has run at least that long. The waits on other triggers truncate instead.
bool TutorialStateContext::CheckTutorialTriggerCondition(const TutorialTriggerConditionPlayTime& condition) const {
  return _gameControlTick >= _battle.Clock.TicksToReach(condition.CheckTime);
}

bool TutorialStateContext::CheckTutorialTriggerCondition(const TutorialTriggerConditionChampionReady& condition) const {
  return _battle.Player().CheckTutorialTriggerCondition(condition);
}

bool TutorialStateContext::CheckTutorialTriggerCondition(
    const TutorialTriggerConditionActiveSkillReady& condition) const {
  return _battle.Player().CheckTutorialTriggerCondition(condition);
}

bool TutorialStateContext::CheckTutorialTriggerCondition(const TutorialTriggerConditionSpellReady& condition) const {
  return _battle.Player().CheckTutorialTriggerCondition(condition);
}

bool TutorialStateContext::CheckTutorialTriggerCondition(const TutorialTriggerConditionManaReady& condition) const {
  return _battle.Player().CheckTutorialTriggerCondition(condition);
}

bool TutorialStateContext::CheckTutorialTriggerCondition(
    const TutorialTriggerConditionAiGuardTowerHasTarget& condition) const {
  return _battle.Computer().CheckTutorialTriggerCondition(condition);
}

bool TutorialStateContext::CheckTutorialTriggerCondition(
    const TutorialTriggerConditionTriggerCompleted& condition) const {
  const Trigger* trigger = Find(_retired, condition.TriggerId);
  // The completed tick may lie ahead while the actions still run. With 140 noted at tick 100, the
  // difference at tick 110 is -30, so a CheckTime of 0 holds from tick 140 on.
  return trigger && HasPassed(trigger->TriggerCompletedTick, condition.CheckTime);
}

bool TutorialStateContext::CheckTutorialTriggerCondition(
    const TutorialTriggerConditionTriggerNotCompleted& condition) const {
  const Trigger* trigger = Find(_selected, condition.TriggerId);
  // Only a trigger that is selected now counts, and its time runs from its latest selection.
  return trigger && HasPassed(trigger->TriggerActivatedTick, condition.CheckTime);
}

bool TutorialPlayerTeamHandler::CheckTutorialTriggerCondition(const TutorialTriggerConditionChampionReady&) const {
  // Only the front card is judged, and the test for an empty list has to come before front().
  return BattleChampionCard::HasEnoughCost(Mana.TotalChampionMana) && !BattleChampionCards.empty() &&
         BattleChampionCards.front().IsUseable();
}

bool TutorialPlayerTeamHandler::CheckTutorialTriggerCondition(const TutorialTriggerConditionActiveSkillReady&) const {
  return !BattleChampionCards.empty() && BattleChampionCards.front().Champion.Charge.IsActiveSkillActivated();
}

bool TutorialPlayerTeamHandler::CheckTutorialTriggerCondition(
    const TutorialTriggerConditionSpellReady& condition) const {
  return IsSpellReady(condition.SpellId);
}

bool TutorialPlayerTeamHandler::CheckTutorialTriggerCondition(
    const TutorialTriggerConditionManaReady& condition) const {
  return Mana.HasBars(condition.Amount);
}

bool TutorialPlayerTeamHandler::CheckTutorialTriggerCondition(
    const TutorialTriggerConditionAiGuardTowerHasTarget&) const {
  // False for a side without towers.
  return std::ranges::any_of(GuardTowers, [](const UnitObject* tower) { return tower->CurrentTarget != nullptr; });
}

}  // namespace velmor
