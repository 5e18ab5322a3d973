/*
 * Filters and counts units to decide which of the two lines a bot should act on and which unit
 * stands at its front. ChooseLine weighs the search mode, the counter types on both lines and the
 * combat powers held in AiArgument; GetMostFrontUnit then works on the line it is given. The
 * choice can draw from the bot's dice, so the order of its checks affects later draws as well.
 */
#include "battle/ai/ai_units.h"

#include <algorithm>

#include "battle/simulation/map/lanes.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/targeting/targeting_helper.h"
#include "core/math/random.h"
#include "data/rows/ai.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"

namespace velmor::AiUtil {
namespace {

// Takes the list by value, so the caller's own stays whole. Entries must not be null.
template <class Condition>
UnitList Where(UnitList units, Condition condition) {
  std::erase_if(units, [&](const UnitObject* unit) { return !condition(*unit); });
  return units;
}

int CountOf(const UnitList& units, UnitCounterTypeFlag types) {
  return static_cast<int>(
      std::ranges::count_if(units, [&](const UnitObject* unit) { return IsBelongTo(unit->CounterTypes, types); }));
}

// Away from what the card is weak against, or towards what it is strong against, when only one line has any.
bool IsOtherLineBetterMatch(const AiArgument& ai, const FrontSearch& search) {
  // Uses the weighted count, so a group of tokens or small units too few to matter is treated as
  // absent.
  const auto isOnlyOn = [&](BattleLine line, BattleLine notOn, UnitCounterTypeFlag types) {
    return GetTargetCountByCounterType(GetFilteredUnitsByLine(ai.OtherTeamUnits, line), types) > 0 &&
           GetTargetCountByCounterType(GetFilteredUnitsByLine(ai.OtherTeamUnits, notOn), types) <= 0;
  };
  return isOnlyOn(ai.AiForcusedLine, ai.AiOtherLine, search.Unfavorable) ||
         isOnlyOn(ai.AiOtherLine, ai.AiForcusedLine, search.Favorable);
}

// The focused line has its champion, and on the other a tower is under attack or a close fight is going on.
bool IsOtherLineWorthOpening(const AiArgument& ai, const UnitList& units) {
  // Without a champion of the searched side on the focused line, the other line is not opened at
  // all.
  if (std::ranges::none_of(GetFilteredUnitsByLine(units, ai.AiForcusedLine), IsChampion, &UnitObject::UnitObjectType))
    return false;
  const auto tower = std::ranges::find_if(units, [&](const UnitObject* unit) {
    return IsGuardTower(unit->UnitObjectType) &&
           IsTopLinePosition(unit->Position) == (ai.AiOtherLine == BattleLine::TopLine);
  });
  if (tower != units.end() && (*tower)->State == BasicStateType::Action) return true;
  const GameRule& rule = GameRule::Data();
  // With limits of 15 for the difference and 80 for the sum, powers of 50 and 40 pass: 10 apart,
  // 90 together. The sum keeps two nearly empty lines from passing as a close fight.
  return std::abs(ai.AiOtherLinePower - ai.OtherTeamOtherLinePower) <= rule.AiCombatPowerDiffOtherLine &&
         ai.AiOtherLinePower + ai.OtherTeamOtherLinePower >= rule.AiCombatPowerSumOtherLine;
}

// The first two modes name their line outright; OtherLineIfCounterTypeCondition stops after the
// counter match. The dice are rolled last, only when nothing earlier has decided, so moving the
// roll would change the bot's later draws.
bool PrefersOtherLine(const AiArgument& ai, const FrontSearch& search) {
  using enum LineSearchMode;
  if (search.Mode == ForcusedLine || search.Mode == OtherLine) return search.Mode == OtherLine;
  if (IsOtherLineBetterMatch(ai, search)) return true;
  if (search.Mode != OtherLineIfCondition) return false;
  // Support joins the line where the bot's own side is stronger.
  if (search.IsSupport && ai.AiFocusedLinePower < ai.AiOtherLinePower) return true;
  return ai.Dice.RollDice(ai.AiTable.RatioForOtherSideSpawn) &&
         IsOtherLineWorthOpening(ai, search.UseAiTeamUnits ? ai.AiTeamUnits : ai.OtherTeamUnits);
}

}  // namespace

// A line that is neither top nor bottom, such as None, gives an empty list.
UnitList GetFilteredUnitsByLine(const UnitList& units, BattleLine line) {
  return Where(units, [&](const UnitObject& unit) {
    return line == BattleLine::TopLine ? IsTopLinePosition(unit.Position)
                                       : line == BattleLine::BottomLine && IsBottomLinePosition(unit.Position);
  });
}

UnitList GetFilteredUnitsInFrontYard(const UnitList& units, TeamSide side) {
  return Where(units, [&](const UnitObject& unit) { return IsInFrontYard(unit.Position, side); });
}

// Negated because the lowest score wins: with `advance` -1, units at x 10 and 4 score 10 and 4,
// and the one at 4 is picked.
UnitObject* GetMostAdvancedUnit(const UnitList& units, float advance) {
  return TargetingHelper::PickLowest(units, [&](const UnitObject& unit) { return -advance * unit.Position.x; });
}

int GetTargetCountByCounterType(const UnitList& targets, UnitCounterTypeFlag types) {
  using enum UnitCounterTypeFlag;
  const GameRule& rule = GameRule::Data();
  // With a factor of 1.5 and a minimum of 3, two small units weigh 0 and four weigh 6. Each group
  // is converted to an integer by itself before the sum.
  const auto weigh = [&](UnitCounterTypeFlag among, int fewest) {
    const int count = CountOf(targets, types & among);
    return count < fewest ? 0 : ToInt(rule.AiValueAdjustFactorOfCounterType * static_cast<float>(count));
  };
  return weigh(Token, rule.AiValidTokenUnitCount) + weigh(Small, rule.AiValidSmallUnitCount) +
         weigh(~(Token | Small), 0);
}

int GetTargetCountByEachCounterType(const UnitList& targets, const SpellCard& spell) {
  const UnitCounterTypeFlag favorable = spell.FavorableCounterTypeFlag();
  // Six targets, four of them favorable and weighing 6, give 6 - 4 + 6 = 8. Favorable units below
  // their minimum weigh 0, and so add less than ordinary ones.
  return static_cast<int>(targets.size()) - CountOf(targets, favorable) +
         GetTargetCountByCounterType(targets, favorable);
}

BattleLine ChooseLine(const AiArgument& ai, const FrontSearch& search) {
  return PrefersOtherLine(ai, search) ? ai.AiOtherLine : ai.AiForcusedLine;
}

UnitObject* GetMostFrontUnit(const AiArgument& ai, BattleLine line, bool useAiTeamUnits, bool excludeSiegeType) {
  UnitList units = GetFilteredUnitsByLine(useAiTeamUnits ? ai.AiTeamUnits : ai.OtherTeamUnits, line);
  if (excludeSiegeType) units = Where(units, [](const UnitObject& unit) { return !IsSiegeType(unit.FunctionTypes); });
  const UnitList troops = Where(units, [](const UnitObject& unit) { return !IsHonorBuilding(unit.UnitObjectType); });
  const float forward = ai.AiTeamHandler.TeamForward.x;
  // The other side's front is its unit nearest the bot's side, hence the reversed direction: with
  // forward 1, enemies at x 3 and 8 give the one at 3.
  return GetMostAdvancedUnit(troops.empty() ? units : troops, useAiTeamUnits ? forward : -forward);
}

}  // namespace velmor::AiUtil
