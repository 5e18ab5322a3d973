#include "battle/ai/ai_argument.h"

#include <algorithm>

#include "battle/ai/ai_units.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "core/math/numeric.h"
#include "core/math/random.h"
#include "data/rows/ai.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

using namespace AiUtil;

struct LineReport {
  int OwnPower = 0;
  int EnemyPower = 0;
  bool HasEnemySnowball = false;
};

int GetCombatPower(const UnitList& units) {
  int power = 0;
  for (const UnitObject* unit : units) power += Unit::Table()[unit->TableId].CombatPower;
  return power;
}

LineReport ReportOn(const AiArgument& ai, BattleLine line) {
  const auto estimate = [&](const UnitList& units, float weight) {
    const int noise = ai.Dice.NextInt(1, std::max(ai.AiTable.RandomAiValueForBattleLine, 1));
    return noise + ToInt(weight * static_cast<float>(GetCombatPower(units)));
  };
  const UnitList enemies = GetFilteredUnitsByLine(ai.OtherTeamUnits, line);
  return {estimate(GetFilteredUnitsByLine(ai.AiTeamUnits, line), 1), estimate(enemies, ai.AiTable.EstimationValue),
          std::ranges::any_of(enemies, IsSnowballType, &UnitObject::FunctionTypes)};
}

// An enemy that grows stronger the longer it is left alone comes before anything else.
bool IsFocusOnTop(const LineReport& top, const LineReport& bottom, Random& dice) {
  if (top.HasEnemySnowball != bottom.HasEnemySnowball) return top.HasEnemySnowball;
  const int lead = top.OwnPower + top.EnemyPower - bottom.OwnPower - bottom.EnemyPower;
  return lead == 0 ? dice.RollDice(0.5f) : lead > 0;
}

}  // namespace

void AiArgument::Assess() {
  const TeamSide side = AiTeamHandler.Side;
  const UnitRegistry& units = AiTeamHandler.Battle().Units;
  AiTeamUnits = units.FindAliveUnits(side);
  OtherTeamUnits = units.FindAliveUnits(OtherSide(side));

  // Each line's noise is drawn for the bot's side and then for the enemy, the top line first. Another order would
  // change every battle that the bot plays, and the first stages' figures with them.
  const LineReport top = ReportOn(*this, BattleLine::TopLine);
  const LineReport bottom = ReportOn(*this, BattleLine::BottomLine);
  AiTopLinePower = top.OwnPower;
  AiBottomLinePower = bottom.OwnPower;
  OtherTopLinePower = top.EnemyPower;
  OtherBottomLinePower = bottom.EnemyPower;
  const bool isTop = IsFocusOnTop(top, bottom, Dice);
  AiForcusedLine = isTop ? BattleLine::TopLine : BattleLine::BottomLine;
  AiOtherLine = isTop ? BattleLine::BottomLine : BattleLine::TopLine;
  AiFocusedLinePower = (isTop ? top : bottom).OwnPower;
  AiOtherLinePower = (isTop ? bottom : top).OwnPower;
  OtherTeamFocusedLinePower = (isTop ? top : bottom).EnemyPower;
  OtherTeamOtherLinePower = (isTop ? bottom : top).EnemyPower;

  const GameRule& rule = GameRule::Data();
  const UnitList intruders = GetFilteredUnitsInFrontYard(OtherTeamUnits, side);
  AiFrontYardPower = GetCombatPower(GetFilteredUnitsInFrontYard(AiTeamUnits, side));
  OtherFrontYardPower = GetCombatPower(intruders);
  OtherForcusedLineFrontYardPower = GetCombatPower(GetFilteredUnitsByLine(intruders, AiForcusedLine));
  IsClimaxState = AiTeamPower() + OtherTeamPower() >= AiTable.ClimaxPower;
  IsDefenceState = OtherForcusedLineFrontYardPower >= rule.AiCombatPowerToUseDefenceUnit;
  if (!IsDefenceState) IsHonorBuildingAttackable = false;
  IsOpeningState = AiFrontYardPower + OtherFrontYardPower <= rule.AiCombatPowerToUseOpeningUnit &&
                   AiTeamPower() <= rule.AiAllyTotalCombatPowerToUseOpeningUnit;
  IsNotSupportState = AiFocusedLinePower < rule.AiCombatPowerToSpawnSupportChampion;
}

float DrawAiDelay(Random& dice, std::span<const float> bounds) {
  return bounds.empty() ? 0 : LerpUnclamped(bounds.front(), bounds.back(), dice.NextFloat());
}

}  // namespace velmor
