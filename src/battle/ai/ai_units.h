#pragma once

#include "battle/ai/ai_argument.h"
#include "data/enums/units.h"

namespace velmor {

struct SpellCard;

// How the bot sorts and counts units: by line, by yard, by what they counter, and by who stands in front. Every filter
// keeps the order of its list.
namespace AiUtil {

UnitList GetFilteredUnitsByLine(const UnitList& units, BattleLine line);
UnitList GetFilteredUnitsInFrontYard(const UnitList& units, TeamSide side);
// The furthest along `advance`, which is 1 for +x and -1 for -x. Null without units.
UnitObject* GetMostAdvancedUnit(const UnitList& units, float advance);

// Weighted by the rules. Tokens and small units count only in numbers.
int GetTargetCountByCounterType(const UnitList& targets, UnitCounterTypeFlag types);
// What these targets are worth to a spell: one each, and those it is strong against by their weighted count.
int GetTargetCountByEachCounterType(const UnitList& targets, const SpellCard& spell);

enum class LineSearchMode { ForcusedLine, OtherLine, OtherLineIfCounterTypeCondition, OtherLineIfCondition };

// Whose front to look for, and when to look on the other line instead of the focused one.
struct FrontSearch {
  LineSearchMode Mode = LineSearchMode::ForcusedLine;
  bool UseAiTeamUnits = true;
  // What the card to be played is strong and weak against.
  UnitCounterTypeFlag Favorable{};
  UnitCounterTypeFlag Unfavorable{};
  bool IsSupport = false;
};

BattleLine ChooseLine(const AiArgument& ai, const FrontSearch& search);
// A tower or the summoner only when nobody else is on that line.
UnitObject* GetMostFrontUnit(const AiArgument& ai, BattleLine line, bool useAiTeamUnits, bool excludeSiegeType);

}  // namespace AiUtil
}  // namespace velmor
