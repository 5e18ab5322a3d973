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

bool TutorialStateContext::CheckTriggerCondition(const Trigger& trigger) const {
  return std::ranges::all_of(trigger.Row.Conditions, [this](const auto& condition) {
    bool holds = true;
    if (condition && !TutorialTriggerConditionKinds::Visit(*condition, [&](const auto& c) { holds = Holds(c); })) {
      const TutorialTriggerCondition& unknown = *condition;
      kLog.GameErrorFormat("CheckTriggerCondition", "CheckTutorialTriggerCondition is not defined.",
                           "ConditionType={0}", ShortTypeName(typeid(unknown)));
    }
    return holds;
  });
}

bool TutorialStateContext::WaitsOnRetiredTrigger(const Trigger& trigger) const {
  return std::ranges::any_of(trigger.Row.Conditions, [this](const auto& condition) {
    const auto* wait = dynamic_cast<const TutorialTriggerConditionTriggerNotCompleted*>(condition.get());
    return wait && Find(_retired, wait->TriggerId);
  });
}

bool TutorialStateContext::HasPassed(int sinceTick, float seconds) const {
  return _gameControlTick - sinceTick >= _battle.Clock.ToWholeTicks(seconds);
}

// Never a tick early: the battle has run at least that long. The waits on other triggers truncate instead.
bool TutorialStateContext::Holds(const TutorialTriggerConditionPlayTime& condition) const {
  return _gameControlTick >= _battle.Clock.TicksToReach(condition.CheckTime);
}

bool TutorialStateContext::Holds(const TutorialTriggerConditionChampionReady&) const {
  const TeamHandler& player = _battle.Player();
  return BattleChampionCard::HasEnoughCost(player.Mana.TotalChampionMana) && !player.BattleChampionCards.empty() &&
         player.BattleChampionCards.front().IsUseable();
}

bool TutorialStateContext::Holds(const TutorialTriggerConditionActiveSkillReady&) const {
  const auto& cards = _battle.Player().BattleChampionCards;
  return !cards.empty() && cards.front().Champion.Charge.IsActiveSkillActivated();
}

bool TutorialStateContext::Holds(const TutorialTriggerConditionSpellReady& condition) const {
  return _battle.Player().IsSpellReady(condition.SpellId);
}

bool TutorialStateContext::Holds(const TutorialTriggerConditionManaReady& condition) const {
  return _battle.Player().Mana.HasBars(condition.Amount);
}

bool TutorialStateContext::Holds(const TutorialTriggerConditionAiGuardTowerHasTarget&) const {
  return std::ranges::any_of(_battle.Computer().GuardTowers,
                             [](const UnitObject* tower) { return tower->CurrentTarget != nullptr; });
}

bool TutorialStateContext::Holds(const TutorialTriggerConditionTriggerCompleted& condition) const {
  const Trigger* trigger = Find(_retired, condition.TriggerId);
  return trigger && HasPassed(trigger->TriggerCompletedTick, condition.CheckTime);
}

bool TutorialStateContext::Holds(const TutorialTriggerConditionTriggerNotCompleted& condition) const {
  const Trigger* trigger = Find(_selected, condition.TriggerId);
  return trigger && HasPassed(trigger->TriggerActivatedTick, condition.CheckTime);
}

}  // namespace velmor
