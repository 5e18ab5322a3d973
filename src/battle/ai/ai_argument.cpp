/*
 * Measures the battle for one update of the bot and turns it into the powers and flags that its
 * choices read. `Assess` first fetches the living units of both sides, since everything after it
 * filters those two lists. It then rates each line with noise, picks the line to focus on and
 * files the powers again as focused and other. The flags come last, because they read those filed
 * powers through `AiTeamPower` and `OtherTeamPower`. The dice are shared, so the order of the
 * draws decides what each line gets.
 */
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

int GetCombatPower(const UnitList& units) {
  int power = 0;
  for (const UnitObject* unit : units) power += Unit::Table()[unit->TableId].CombatPower;
  return power;
}

// With a little noise of its own; the enemy's is only the bot's estimate. A bound below 1 leaves no room for noise and
// adds the least, 1, as a bound of 1 does; the content's checks want 1 or more.
int GetLineCombatPower(const AiArgument& ai, bool isAiTeam, BattleLine line) {
  // Added after the weighting, so the estimate never scales it: 250 enemy power at an
  // `EstimationValue` of 0.8 counts as 200 plus the noise.
  const int noise = ai.Dice.NextInt(1, std::max(ai.AiTable.RandomAiValueForBattleLine, 1));
  const float weight = isAiTeam ? 1 : ai.AiTable.EstimationValue;
  const UnitList& units = isAiTeam ? ai.AiTeamUnits : ai.OtherTeamUnits;
  return noise + ToInt(weight * static_cast<float>(GetCombatPower(GetFilteredUnitsByLine(units, line))));
}

bool CheckSnowballUnit(const UnitList& units, BattleLine line) {
  return std::ranges::any_of(GetFilteredUnitsByLine(units, line), IsSnowballType, &UnitObject::FunctionTypes);
}

// An enemy that grows stronger the longer it is left alone comes before anything else.
bool IsFocusOnTop(int topPower, int bottomPower, bool isSnowballOnTop, bool isSnowballOnBottom, Random& dice) {
  // Snowball units on both lines cancel each other out, and then the powers decide: 500 against
  // 400 picks the top. Only an exact tie draws from the dice.
  if (isSnowballOnTop != isSnowballOnBottom) return isSnowballOnTop;
  return topPower == bottomPower ? dice.RollDice(0.5f) : topPower > bottomPower;
}

}  // namespace

void AiArgument::Assess() {
  const TeamSide side = AiTeamHandler.Side;
  const UnitRegistry& units = AiTeamHandler.Battle().Units;
  AiTeamUnits = units.FindAliveUnits(side);
  OtherTeamUnits = units.FindAliveUnits(OtherSide(side));

  // The bot's own lines and then the enemy's, the top one first, each drawing its noise in turn.
  AiTopLinePower = GetLineCombatPower(*this, true, BattleLine::TopLine);
  AiBottomLinePower = GetLineCombatPower(*this, true, BattleLine::BottomLine);
  OtherTopLinePower = GetLineCombatPower(*this, false, BattleLine::TopLine);
  OtherBottomLinePower = GetLineCombatPower(*this, false, BattleLine::BottomLine);
  const bool isTop = IsFocusOnTop(AiTopLinePower + OtherTopLinePower, AiBottomLinePower + OtherBottomLinePower,
                                  CheckSnowballUnit(OtherTeamUnits, BattleLine::TopLine),
                                  CheckSnowballUnit(OtherTeamUnits, BattleLine::BottomLine), Dice);
  AiForcusedLine = isTop ? BattleLine::TopLine : BattleLine::BottomLine;
  AiOtherLine = isTop ? BattleLine::BottomLine : BattleLine::TopLine;
  // These must be set before the flags below, as `AiTeamPower` and `OtherTeamPower` add up the
  // focused and the other line.
  AiFocusedLinePower = isTop ? AiTopLinePower : AiBottomLinePower;
  AiOtherLinePower = isTop ? AiBottomLinePower : AiTopLinePower;
  OtherTeamFocusedLinePower = isTop ? OtherTopLinePower : OtherBottomLinePower;
  OtherTeamOtherLinePower = isTop ? OtherBottomLinePower : OtherTopLinePower;

  const GameRule& rule = GameRule::Data();
  const UnitList intruders = GetFilteredUnitsInFrontYard(OtherTeamUnits, side);
  AiFrontYardPower = GetCombatPower(GetFilteredUnitsInFrontYard(AiTeamUnits, side));
  OtherFrontYardPower = GetCombatPower(intruders);
  OtherForcusedLineFrontYardPower = GetCombatPower(GetFilteredUnitsByLine(intruders, AiForcusedLine));
  IsClimaxState = AiTeamPower() + OtherTeamPower() >= AiTable.ClimaxPower;
  // Only intruders on the focused line count, so a push through the other line alone does not
  // start a defence.
  IsDefenceState = OtherForcusedLineFrontYardPower >= rule.AiCombatPowerToUseDefenceUnit;
  // Cleared here but never raised: a value set before this call lasts only as long as the defence
  // does.
  if (!IsDefenceState) IsHonorBuildingAttackable = false;
  IsOpeningState = AiFrontYardPower + OtherFrontYardPower <= rule.AiCombatPowerToUseOpeningUnit &&
                   AiTeamPower() <= rule.AiAllyTotalCombatPowerToUseOpeningUnit;
  IsNotSupportState = AiFocusedLinePower < rule.AiCombatPowerToSpawnSupportChampion;
}

// Values between the first and the last are ignored: {2, 9, 4} with a draw of 0.25 gives 2.5. A
// single bound is returned as it is, though it still uses up a draw.
float DrawAiDelay(Random& dice, std::span<const float> bounds) {
  return bounds.empty() ? 0 : LerpUnclamped(bounds.front(), bounds.back(), dice.NextFloat());
}

}  // namespace velmor
