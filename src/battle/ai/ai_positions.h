#pragma once

#include <optional>

#include "battle/ai/ai_units.h"
#include "core/math/vector.h"

namespace velmor {

class BattleChampionCard;
struct SkillDescription;
struct TargetingRange;

// Where the bot puts a unit down or lets a spell land. Every answer is a little off, by the side's own dice, and is
// nothing when there is nowhere to play. The tutorial's scripts place their cards with these too.
namespace AiUtil {

// What is being placed beside a unit, and how.
struct Placement {
  // Below 1 for a spell that spawns nothing.
  int SpawnUnitId = 0;
  bool IsCastWholeBattleArea = false;
  // Along the side's forward direction.
  float Offset = 0;
  // Stands the new unit off by its attack range.
  bool AdjustAttackRange = true;
  // A spawn beside a unit is shaken by the factor unless this is off; other placements always are.
  bool Shake = true;
  float ShakeFactor = 0;
  // With it, a moving unit is led by the card's own offset.
  const SpellCard* Spell = nullptr;
};

Placement GetPlacementOf(const SkillDescription& spell);

// Without a unit, the front of the spawnable area.
Vec3 GetSpawnPositionNearByUnit(TeamHandler& team, const UnitObject* unit, const Placement& placement);
std::optional<Vec3> GetPositionNearByUnit(TeamHandler& team, const UnitObject* unit, const Placement& placement);
std::optional<Vec3> GetPositionNearByMostFrontUnit(const AiArgument& ai, const FrontSearch& search,
                                                   Placement placement);

std::optional<Vec3> GetSpawnPositionOfChampion(const AiArgument& ai, const BattleChampionCard& card);
std::optional<Vec3> GetCastingPositionOfSpawnSpell(const AiArgument& ai, const SpellCard& card,
                                                   const SkillDescription& spell);
UnitObject* GetSingleTargetForAiSpell(const AiArgument& ai, const SkillDescription& spell);

struct RangeSpellAim {
  Vec3 Position{};
  // Weighted by counter types; at least 1.
  int TargetCount = 0;
};

// At the unit around which the spell would catch the most.
std::optional<RangeSpellAim> GetCastingPositionOfRangeSpell(const AiArgument& ai, const SpellCard& card,
                                                            const SkillDescription& spell);
bool PredicateInSkillSpecRange(const UnitObject& target, Vec3 candidatePosition, const TargetingRange& range);

// Near `target`, and within `rangeRadius` of the actor.
Vec3 GetActiveSkillShakePosition(const UnitObject& actor, Vec3 target, float shakeFactor, float rangeRadius);

}  // namespace AiUtil
}  // namespace velmor
