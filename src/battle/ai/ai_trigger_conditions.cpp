/*
 * Answers whether a single trigger condition holds at this moment. `CheckAiTriggerCondition`
 * bundles the bot's picture, its team, its state and the trigger's count into a `Checker`, and the
 * kind of the condition selects the matching `Holds`. Line powers and enemy units come from the
 * last `Assess`, while mana, cards and the clock are read live from the team and its battle.
 */
#include "battle/ai/ai_trigger_conditions.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"

namespace velmor {
namespace {

// Holds references, so it must not outlive the argument that it was built from.
struct Checker {
  const AiArgument& Arg;
  const TeamHandler& Team;
  AiStateType State;
  int TriggeredCount;

  // An id below 1 stands for any champion.
  bool HasChampion(int championId, float checkTime, bool isUseable) const {
    // One matching card is enough: with an id below 1, "in cool" holds as soon as a single
    // champion is not useable, even if others are.
    return std::ranges::any_of(Team.BattleChampionCards, [&](const BattleChampionCard& card) {
      return (championId < 1 || card.Id == championId) && card.CheckUseable(checkTime) == isUseable;
    });
  }

  bool Holds(const AiTriggerConditionManaReady& condition) const { return Team.Mana.HasBars(condition.Amount); }

  bool Holds(const AiTriggerConditionSpellReady& condition) const { return Team.IsSpellReady(condition.SpellId); }

  bool Holds(const AiTriggerConditionChampionReady& condition) const {
    return HasChampion(condition.ChampionId, condition.CheckTime, true);
  }

  bool Holds(const AiTriggerConditionChampionInCool& condition) const {
    return HasChampion(condition.ChampionId, condition.CheckTime, false);
  }

  bool Holds(const AiTriggerConditionActiveSkillReady& condition) const {
    // No wildcard here: the id has to match a card exactly, unlike in `HasChampion`.
    return FindActiveSkillReadyCard(Arg.AiTeamHandler, condition.ChampionId) != nullptr;
  }

  bool Holds(const AiTriggerConditionAiState& condition) const { return State == condition.StateType; }

  // A count of 2 lets the trigger pass at 0 and 1 earlier firings and stops it at 2.
  bool Holds(const AiTriggerConditionTriggerLimit& condition) const { return TriggeredCount < condition.Count; }

  bool Holds(const AiTriggerConditionLineState& condition) const {
    // Lines and sides that are not asked for add 0. For the bot's own team on both lines, 300 and
    // 200 make 500, and both bounds are inclusive. The powers carry the noise of `Assess`.
    const auto powerOn = [&](AiTriggerLine line, int own, int enemy) {
      if (condition.TriggerLine != line && condition.TriggerLine != AiTriggerLine::Both) return 0;
      using enum AiTriggerTeam;
      const AiTriggerTeam team = condition.TriggerTeam;
      return (team == AiTeam || team == Both ? own : 0) + (team == OtherTeam || team == Both ? enemy : 0);
    };
    const int power = powerOn(AiTriggerLine::ForcusedLine, Arg.AiFocusedLinePower, Arg.OtherTeamFocusedLinePower) +
                      powerOn(AiTriggerLine::OtherLine, Arg.AiOtherLinePower, Arg.OtherTeamOtherLinePower);
    return condition.ValueMin <= power && power <= condition.ValueMax;
  }

  bool Holds(const AiTriggerConditionWeakHonorBuilding& condition) const {
    const auto kinds = condition.SummonerOnly ? UnitObjectTypeFlag::Summoner : UnitObjectTypeFlag::HonorBuilding;
    return std::ranges::any_of(Arg.OtherTeamUnits, [&](const UnitObject* unit) {
      return IsBelongTo(unit->UnitObjectType, kinds) && unit->Health.HpRatio() <= condition.Value;
    });
  }

  bool Holds(const AiTriggerConditionEnemyGuardTowerCount& condition) const {
    // Only living towers are in the list and the match is exact, so a value of 0 holds once all
    // are gone.
    return std::ranges::count_if(Arg.OtherTeamUnits, IsGuardTower, &UnitObject::UnitObjectType) == condition.Value;
  }

  bool Holds(const AiTriggerConditionPlayTime& condition) const {
    const float time = Team.Battle().Clock.PlayTime();
    return static_cast<float>(condition.ValueMin) <= time && time <= static_cast<float>(condition.ValueMax);
  }
};

}  // namespace

// The first match in card order, as a pointer into the team's own container, or null.
BattleChampionCard* FindActiveSkillReadyCard(TeamHandler& team, int championId) {
  for (BattleChampionCard& card : team.BattleChampionCards) {
    if (card.Id == championId && card.Champion.Charge.IsActiveSkillActivated()) return &card;
  }
  return nullptr;
}

bool CheckAiTriggerCondition(const AiArgument& ai, AiStateType state, const AiTriggerCondition& condition,
                             int triggeredCount) {
  const Checker checker{ai, ai.AiTeamHandler, state, triggeredCount};
  // Stays true if `Visit` calls no handler, so a condition without a kind would pass.
  bool holds = true;
  AiTriggerConditionKinds::Visit(condition, [&](const auto& kind) { holds = checker.Holds(kind); });
  return holds;
}

}  // namespace velmor
