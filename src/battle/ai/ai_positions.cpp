/*
 * Turns the choice of a card into a point on the map or a unit to target. Placements of units
 * start from a front unit on a chosen line, shift by offset, attack range and expected movement,
 * get a random shake and are finally pulled back into the permitted area. Range spells instead try
 * a sample of units as centres and keep the one that catches the most. The random shifts draw from
 * the dice of the side's `AiStateContext`, so the number and order of draws affect later decisions
 * too.
 */
#include "battle/ai/ai_positions.h"

#include <algorithm>

#include "battle/ai/team_ai_state_context.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/descriptions/skill_description.h"
#include "core/log.h"
#include "core/math/geometry.h"
#include "data/rows/ai.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"

namespace velmor::AiUtil {
namespace {

using namespace EngineUtility;

constexpr Logger kLog("AiUtil");
// A unit is put down at this angle behind the one it joins.
constexpr float kStandOffAngle = 20;
constexpr float kStartLineMargin = 1;

// Dereferences `AiStateContext`, so any placement that is shaken or scattered needs a team that
// has one.
Random& DiceOf(const TeamHandler& team) { return team.AiStateContext->Dice; }

// One draw picks the sign for both axes, so the shift is never positive on one and negative on the
// other. With a factor of 2, the negative sign and draws of 0.5 and 0.25, the point moves by -1 in
// x and -0.5 in z. A factor of 0 leaves the point alone but still uses three draws.
Vec3 GetShakePosition(const TeamHandler& team, Vec3 position, float factor) {
  Random& dice = DiceOf(team);
  const float reach = dice.NextInt(0, 2) == 1 ? factor : -factor;
  position.x += dice.NextFloat() * reach;
  position.z += dice.NextFloat() * reach;
  return position;
}

// Unlike `GetShakePosition`, this can go in any direction, in whole degrees, and `radius` bounds
// the distance itself and not each axis. The distance is drawn directly, so the points gather
// towards the centre.
Vec3 Scatter(const TeamHandler& team, Vec3 position, float radius) {
  Random& dice = DiceOf(team);
  const Vec3 direction = GetRotatedVector3(kForward, static_cast<float>(dice.NextInt(-180, 180)));
  return position + direction * (radius * dice.NextFloat());
}

// Ahead of a moving unit by the card's own offset, so that the spell meets it where it will be.
Vec3 Lead(Vec3 position, const UnitObject& unit, const SpellCard* spell) {
  if (spell && unit.State == BasicStateType::Move) position += unit.Forward() * spell->AiPredicateCastOffset;
  return position;
}

// The offset follows the forward direction of the side that places, even when `unit` is an enemy;
// the lead follows the unit's own facing.
Vec3 Beside(const TeamHandler& team, const UnitObject& unit, const Placement& placement) {
  return Lead(unit.Position + team.TeamForward * placement.Offset, unit, placement.Spell);
}

// A little behind the front edge of the spawnable area.
float FrontLineX(const TeamHandler& team) {
  // The front is the right edge for the left side and the left edge for the other: with `XMax()`
  // at 10 and a margin of 2, the left side's line is at 8.
  const Rect& bounds = team.Battle().Map.GetSpawnableArea(team.Side).Bounds;
  const float margin = GameRule::Data().AiSpawnAdjustOffsetOfFrontBattleLine;
  return team.Side == TeamSide::PlayerLeft ? bounds.XMax() - margin : bounds.X + margin;
}

// Depth is limited first, from the side's own back edge up to its front line, and only then is the
// point fitted to the spawnable polygon. The rectangle's Y axis is the world's z, and the height
// is dropped to 0.
Vec3 ClampPositionInValidSpawnArea(const TeamHandler& team, Vec3 position) {
  const MapManager& map = team.Battle().Map;
  const Rect& area = map.WholeBattleArea;
  const float x = team.Side == TeamSide::PlayerLeft ? Clamp(position.x, area.X, FrontLineX(team))
                                                    : Clamp(position.x, FrontLineX(team), area.XMax());
  return map.FindClosestPointInPolygon({x, 0, Clamp(position.z, area.Y, area.YMax())}, true, team.Side);
}

// On the front line, level with the unit or else in the middle.
Vec3 GetAggressiveSpawnPosition(const TeamHandler& team, const UnitObject* unit) {
  const MapManager& map = team.Battle().Map;
  const float z = unit ? unit->Position.z : map.GetSpawnableArea(team.Side).Bounds.Center().y;
  return map.FindClosestPointInPolygon({FrontLineX(team), 0, z}, true, team.Side);
}

// On the back edge of the side's own half, anywhere across the width except the last
// `kStartLineMargin` at either end. This point is returned as it is, without a shake or a fit to
// the polygon.
Vec3 GetPositionNearByStartLine(const AiArgument& ai) {
  const Rect& area = ai.AiTeamHandler.Battle().Map.WholeBattleArea;
  const float z = ai.Dice.NextFloat(area.Y + kStartLineMargin, area.YMax() - kStartLineMargin);
  return {ai.AiTeamHandler.Side == TeamSide::PlayerLeft ? area.X : area.XMax(), 0, z};
}

// A status that the row lacks counts as 0, so a unit without an attack range or a speed simply
// adds no distance in `StandOff`.
float StatusOf(const Unit& row, StatusType type) {
  const auto found = row.Status.find(type);
  return found == row.Status.end() ? 0 : found->second;
}

// So that the new unit reaches whatever `unit` will be fighting by the time it has arrived.
Vec3 StandOff(const TeamHandler& team, Vec3 position, const UnitObject& unit, int spawnUnitId) {
  // The point moves ahead by the reach of `unit` and back by the range of the new unit, the latter
  // turned by `kStandOffAngle`. For a standing ally with reach 5 and a new unit with range 3, that
  // ends about 2.2 ahead and 1 to the side. A moving unit adds its speed times both delays: speed
  // 2 over 1 + 3 seconds gives 8 more. Ranges and speeds come from the table rows, not from the
  // unit's current values.
  const GameRule& rule = GameRule::Data();
  const Unit& row = Unit::Table()[unit.OriginalUnitId];
  const float reach = IsHonorBuilding(row.UnitObjectType) ? rule.AiRangeOfHonorBuildingForSpawnPosition
                                                          : StatusOf(row, StatusType::AttackRange);
  const Vec3 lead = unit.State == BasicStateType::Move
                        ? unit.TeamForward * (StatusOf(row, StatusType::MoveSpeed) *
                                              (rule.SpawnChampionExecuteDelayTime + rule.AiTimeForMovingUnitPosition))
                        : Vec3{};
  const Vec3 aside = GetRotatedVector3(team.TeamForward, kStandOffAngle);
  const float spawnRange = StatusOf(Unit::Table()[spawnUnitId], StatusType::AttackRange);
  return position + unit.TeamForward * reach - aside * spawnRange + lead;
}

// A defender goes to meet the enemy, an opener starts from the back, and anything else joins the bot's own front.
std::optional<Vec3> PlaceUnit(const AiArgument& ai, bool isDefender, const FrontSearch& ownFront, Placement placement) {
  // Tested before the opening state, so a defender of the base never starts from the back. Turning
  // the range adjustment off also hides the unit's role from `GetPositionNearByMostFrontUnit`,
  // which therefore puts it beside the enemy's front unit whatever its type.
  if (isDefender && ai.IsDefendingBase()) {
    placement.AdjustAttackRange = false;
    return GetPositionNearByMostFrontUnit(ai, {.UseAiTeamUnits = false}, placement);
  }
  if (ai.IsOpeningState) return GetPositionNearByStartLine(ai);
  return GetPositionNearByMostFrontUnit(ai, ownFront, placement);
}

// Allies come before enemies when both sides are wanted, and units that cannot be targeted are
// left out.
UnitList GetTargets(const AiArgument& ai, UnitObjectTypeFlag kinds, TargetSideTypeFlag sides) {
  UnitList targets;
  const auto take = [&](const UnitList& units) {
    for (UnitObject* unit : units) {
      if (unit->IsTargetable() && IsBelongTo(unit->UnitObjectType, kinds)) targets.push_back(unit);
    }
  };
  if (HasFlag(sides, TargetSideTypeFlag::Ally)) take(ai.AiTeamUnits);
  if (HasFlag(sides, TargetSideTypeFlag::Enemy)) take(ai.OtherTeamUnits);
  return targets;
}

// Caps the work of the search for an aim. With a limit of 5, four units come back in their order,
// while twelve are shuffled and cut to five. A limit of 0 or less gives an empty list, and the
// `max` keeps a negative one from becoming a huge size.
UnitList GetSamplingUnitList(UnitList units, int maxCount, Random& dice) {
  if (std::ssize(units) < maxCount) return units;
  dice.Shuffle(units);
  units.resize(std::max(maxCount, 0));
  return units;
}

// Points into `spell`, so the result must not outlive it. Null when the spell has no trigger or
// its trigger describes no targets.
const TargetDescription* FindTriggerTargets(const SkillDescription& spell) {
  return spell.SkillTrigger && spell.SkillTrigger->TargetDescription ? &*spell.SkillTrigger->TargetDescription
                                                                     : nullptr;
}

}  // namespace

// Sets only what the spell itself decides. The rest keeps its defaults, including the range
// adjustment, and callers add the card or the shake factor.
Placement GetPlacementOf(const SkillDescription& spell) {
  using enum CastPositionType;
  return {.SpawnUnitId = spell.SpawnUnitIdOfSpawnSpell,
          .IsCastWholeBattleArea =
              spell.CastPositionType == WholeBattleArea || spell.CastPositionType == WholeBattleAreaPlusRange};
}

// The clamp has to come last, since both the stand-off and the shake can push the point past the
// front line or off the map. Without a unit, the offset, the range and the shake are all ignored.
Vec3 GetSpawnPositionNearByUnit(TeamHandler& team, const UnitObject* unit, const Placement& placement) {
  if (!unit) return GetAggressiveSpawnPosition(team, nullptr);
  Vec3 position = Beside(team, *unit, placement);
  if (placement.AdjustAttackRange) position = StandOff(team, position, *unit, placement.SpawnUnitId);
  if (placement.Shake) position = GetShakePosition(team, position, placement.ShakeFactor);
  return ClampPositionInValidSpawnArea(team, position);
}

std::optional<Vec3> GetPositionNearByUnit(TeamHandler& team, const UnitObject* unit, const Placement& placement) {
  // Only a spawn that is bound to the side's own area goes this way. A spawn spell that may land
  // anywhere is treated like any other spell below: no stand-off, always shaken, and nothing at
  // all without a unit to aim beside.
  if (placement.SpawnUnitId > 0 && !placement.IsCastWholeBattleArea)
    return GetSpawnPositionNearByUnit(team, unit, placement);
  if (!unit) return std::nullopt;
  const MapManager& map = team.Battle().Map;
  return map.GetNearestPositionInWholeBattleArea(
      map.WholeBattleArea, GetShakePosition(team, Beside(team, *unit, placement), placement.ShakeFactor), false,
      team.Side);
}

std::optional<Vec3> GetPositionNearByMostFrontUnit(const AiArgument& ai, const FrontSearch& search,
                                                   Placement placement) {
  TeamHandler& team = ai.AiTeamHandler;
  const bool isSpawn = placement.SpawnUnitId > 0;
  const BattleLine line = ChooseLine(ai, search);
  const UnitObject* unit = GetMostFrontUnit(ai, line, search.UseAiTeamUnits, isSpawn && search.UseAiTeamUnits);
  // Replaces whatever factor the caller put into the placement with the one from the bot's row.
  placement.ShakeFactor = ai.AiTable.ShakeCastPosition;

  // A spell that spawns nothing, or a placement without range adjustment, has no role here and so
  // skips both special cases below.
  const auto role = isSpawn && placement.AdjustAttackRange ? Unit::Table()[placement.SpawnUnitId].FunctionTypeFlag()
                                                           : UnitFunctionTypeFlag::None;
  // Needs only the unit's z, so it also works without one. It returns before any stand-off, which
  // would move the unit away from the front line.
  if (IsAggressiveType(role)) {
    return ClampPositionInValidSpawnArea(
        team, GetShakePosition(team, GetAggressiveSpawnPosition(team, unit), placement.ShakeFactor));
  }
  // These are placed against the enemy's most advanced unit on the same line, found by looking
  // along the opposite direction, instead of beside an ally. The rule's offset replaces the
  // caller's, and a unit of both types takes the charge offset.
  if (IsChargeType(role) || IsAssaultType(role)) {
    unit = GetMostAdvancedUnit(GetFilteredUnitsByLine(ai.OtherTeamUnits, line), -team.TeamForward.x);
    placement.Offset =
        IsChargeType(role) ? GameRule::Data().AiOffsetToSpawnChargeUnit : GameRule::Data().AiOffsetToSpawnAssaultUnit;
  }
  return GetPositionNearByUnit(team, unit, placement);
}

std::optional<Vec3> GetSpawnPositionOfChampion(const AiArgument& ai, const BattleChampionCard& card) {
  // The role of the champion itself decides between support, defence and the rest, while the
  // card's counter types steer the choice of line.
  const UnitFunctionTypeFlag role = card.Champion.FunctionTypes;
  const FrontSearch front{.Mode = LineSearchMode::OtherLineIfCondition,
                          .Favorable = card.ChampionCard.FavorableCounterTypeFlag(),
                          .Unfavorable = card.ChampionCard.UnfavorableCounterTypeFlag(),
                          .IsSupport = IsSupportType(role)};
  return PlaceUnit(ai, IsDefenceType(role), front, {.SpawnUnitId = card.ChampionCard.UnitId});
}

std::optional<Vec3> GetCastingPositionOfSpawnSpell(const AiArgument& ai, const SpellCard& card,
                                                   const SkillDescription& spell) {
  const FrontSearch front{.Mode = LineSearchMode::OtherLineIfCounterTypeCondition,
                          .Favorable = card.FavorableCounterTypeFlag(),
                          .Unfavorable = card.UnfavorableCounterTypeFlag()};
  // The card goes in as well, so that `Beside` can lead a moving unit by the card's own offset.
  Placement placement = GetPlacementOf(spell);
  placement.Spell = &card;
  return PlaceUnit(ai, IsDefenceType(spell.SpawnUnitFunctionTypeFlag), front, placement);
}

// Takes the first unit that the trigger's own description finds. Null covers both a spell without
// a description, which is logged as an error, and a moment when nothing matches, which is not.
UnitObject* GetSingleTargetForAiSpell(const AiArgument& ai, const SkillDescription& spell) {
  const TargetDescription* wanted = FindTriggerTargets(spell);
  if (!wanted) {
    kLog.GameErrorFormat("GetSingleTargetForAiSpell", "Has no aiTargetDescription.", "SkillDescName={}", spell.Name);
    return nullptr;
  }
  const UnitList targets = wanted->GetTargets(*ai.AiTeamHandler.Team, {}, true, TargetDraws::Local);
  return targets.empty() ? nullptr : targets.front();
}

std::optional<RangeSpellAim> GetCastingPositionOfRangeSpell(const AiArgument& ai, const SpellCard& card,
                                                            const SkillDescription& spell) {
  if (!spell.TargetingSpecForSkillEffect) return std::nullopt;
  const TargetingSpecForSkillEffect& effect = *spell.TargetingSpecForSkillEffect;
  const TeamHandler& team = ai.AiTeamHandler;
  // The points to aim at, a sample of whoever stands there, and then what the spell would hit.
  const UnitList candidates = GetSamplingUnitList(GetTargets(ai, UnitObjectTypeFlag::All, effect.Side),
                                                  GameRule::Data().AiSamplingMaxCount, ai.Dice);
  // Candidates may be of any kind, but only these units count as hits. The spell can thus be
  // centred on a unit that it does not affect, if that catches more of those that it does.
  UnitList targets = GetTargets(ai, effect.ObjectType, effect.Side);
  if (const TargetDescription* wanted = FindTriggerTargets(spell))
    wanted->ApplyFilters({.Actor = *team.Team, .IncludeEnemyHiddenUnit = true}, targets);

  const UnitObject* best = nullptr;
  int bestCount = 0;
  for (const UnitObject* candidate : candidates) {
    // A fresh copy for each candidate, because the erasing below would otherwise carry over to the
    // next.
    UnitList caught = targets;
    std::erase_if(caught, [&](const UnitObject* unit) {
      return !PredicateInSkillSpecRange(*unit, candidate->Position, *effect.Range);
    });
    // Starting from 0 and asking for strictly more means that a point which catches nothing is
    // never chosen, and that the earlier candidate wins a tie: counts of 2, 3 and 3 pick the
    // second.
    if (const int count = GetTargetCountByEachCounterType(caught, card); count > bestCount) {
      best = candidate;
      bestCount = count;
    }
  }
  if (!best) return std::nullopt;

  const MapManager& map = team.Battle().Map;
  // Moved only after the count, so `bestCount` describes the candidate's exact position and not
  // the scattered point that is returned.
  Vec3 position = Scatter(team, Lead(best->Position, *best, &card), ai.AiTable.ShakeCastPosition);
  if (GetPlacementOf(spell).IsCastWholeBattleArea)
    position = map.GetNearestPositionInWholeBattleArea(map.WholeBattleArea, position, false, team.Side);
  if (spell.CastPositionType == CastPositionType::SpawableArea)
    position = map.FindClosestPointInPolygon(position, true, team.Side);
  return RangeSpellAim{position, bestCount};
}

// Measures to the target's edge: a unit of radius 1 whose centre is 6 away is at 5, inside a
// sphere of radius 5 but outside one whose inner radius is 5.5. A box is tested as a circle with
// its longer side as the radius. A sphere radius of 0 or less sets no outer limit, and any other
// range type matches nothing.
bool PredicateInSkillSpecRange(const UnitObject& target, Vec3 candidatePosition, const TargetingRange& range) {
  const float distance = std::max(Distance(target.Position, candidatePosition) - target.Radius, 0.0f);
  if (range.RangeType == AttackObjectType::Box) return distance <= std::max(range.BoxSize.x, range.BoxSize.z);
  return range.RangeType == AttackObjectType::Sphere && distance >= range.SphereInnerRadius &&
         (range.SphereRadius <= 0 || distance <= range.SphereRadius);
}

Vec3 GetActiveSkillShakePosition(const UnitObject& actor, Vec3 target, float shakeFactor, float rangeRadius) {
  Vec3 aim = Scatter(actor.Team(), target, shakeFactor);
  // The scatter can carry the aim out of reach; it is then pulled back along the same direction to
  // exactly `rangeRadius` from the actor.
  if (!IsInRange(actor.Position, aim, rangeRadius))
    aim = actor.Position + GetDirection(actor.Position, aim) * rangeRadius;
  const MapManager& map = actor.Battle().Map;
  return map.GetNearestPositionInWholeBattleArea(map.WholeBattleArea, aim, false, actor.TeamSide);
}

}  // namespace velmor::AiUtil
