/*
 * Changes what a team or its champions have to spend: skill mana, the charge of active skills,
 * champion mana, the champion respawn time and experience. Team resources are raised as events to
 * the battle's listeners with the actor's TeamId, while charge and experience are applied directly
 * to each target. Descriptions give mana in whole units, which are scaled to points by the game
 * rules before they are raised.
 */
#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/behaviour_kinds.h"
#include "battle/skills/descriptions/skill_description.h"
#include "core/locale/nls.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// Gives a difference to add, not a new total. Say the grades end at 10, 30 and 60 and a target of
// grade 1 has 20: clearing gives 10 - 20 = -10, and a level up without experience gives 30 - 20 =
// 10.
int GetExpChange(const BehaviourDescChangeChampionExp& change, const UnitObject& target) {
  const GameRule& rule = GameRule::Data();
  // The total experience with which a champion leaves that grade.
  const auto endOf = [&](int grade) {
    // Grade 0 starts from nothing, hence 0 below it. Past the last entry the index is held, so
    // that asking for one grade too many gives the same total again.
    return grade < 0 ? 0 : rule.NeedCumulativeExpEachGrade.at(std::min(grade, rule.MaxChampionGrade - 1));
  };
  const int grade = target.Grade;
  switch (change.ChangeChampionExpType) {
    case ChangeChampionExpType::ClearExp:
      return endOf(grade - 1) - target.Exp;
    case ChangeChampionExpType::LevelUpWithNoExp:
      return endOf(grade) - target.Exp;
    case ChangeChampionExpType::LevelUpWithExpPercent:
      // Carries the progress within the grade over to the next. At half way, with grades ending at
      // 30 and 60, this adds 15 on top of the level up. When the next grade is the highest, both
      // ends are equal and nothing is carried.
      return endOf(grade) - target.Exp +
             FloorToInt(target.GetGradeExpProgress() * static_cast<float>(endOf(grade + 1) - endOf(grade)));
    default:
      return change.Exp;
  }
}

}  // namespace

void ActionBehaviourSkillManaChange(const BehaviourDescSkillManaChange& change, SkillArgument& argument) {
  const UnitObject& actor = *argument.Actor;
  const int amount = ToInt(change.SkillManaUnitAmount * static_cast<float>(GameRule::Data().ManaUnitMax));
  actor.Battle().Raise(&GameControlListener::OnUpdateMana, actor.TeamId, amount, false, false);
  argument.Actor->Look.ShowFloatingText(Nls::Format("마나 +{0:F1}", change.SkillManaUnitAmount),
                                        FloatingTextFont::ChampionManaChange);
}

void ActionBehaviourChargeActiveSkill(const BehaviourDescChargeActiveSkill& charge, SkillArgument& argument) {
  for (UnitObject* target : argument.Targets) {
    // A target without an active skill has nothing to charge and is passed over.
    if (target->Skills->ActiveDesc) target->Charge.UpdateActiveCoolTimeProgress(charge.ChargePercentage, true);
  }
}

void ActionBehaviourChampionSpawnCoolTime(const BehaviourDescChampionSpawnCoolTime& boost, SkillArgument& argument) {
  GameController& battle = argument.Actor->Battle();
  const int teamId = argument.Actor->TeamId;
  // The two boosts are independent, and a description may give both; one that is zero or negative
  // raises no event.
  if (const float bars = boost.ByChampionManaUnitAmount; bars > 0) {
    const int amount = ToInt(bars * static_cast<float>(GameRule::Data().ChampionManaUnitMax));
    battle.Raise(&GameControlListener::OnUpdateChampionMana, teamId, amount);
  }
  if (const float seconds = boost.ByChampionSpawnCoolTimeDecreaseSeconds; seconds > 0) {
    battle.Raise(&GameControlListener::OnDecreaseRespawnCoolTimeBySeconds, teamId, seconds);
  }
}

void ActionBehaviourChangeChampionExp(const BehaviourDescChangeChampionExp& change, SkillArgument& argument) {
  for (UnitObject* target : argument.Targets) {
    // Champions at the highest grade are left out, so even clearing the experience does not touch
    // them.
    if (target->Grade < GameRule::Data().MaxChampionGrade) target->AddExp(GetExpChange(change, *target), true);
  }
}

}  // namespace velmor
