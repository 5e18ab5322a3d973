/*
 * Decides where things may go on the map: where a spawn lands, where a dash or knock-back stops
 * and which waypoint comes next. Positions are flattened to the ground, tested against polygons or
 * rectangles and turned back into 3D only if they had to be corrected; a position that passes is
 * returned untouched, height included. The spawnable area of each side is the state that changes,
 * replaced as towers fall, while the rest is read from the description given at construction.
 */
#include "battle/simulation/map/map_manager.h"

#include "battle/simulation/map/rect_edges.h"
#include "battle/skills/targeting/targeting_spec.h"
#include "core/math/geometry.h"
#include "core/math/polygon.h"

namespace velmor {
namespace {

using namespace EngineUtility;

constexpr float kRallyPointLead = 3;

template <class Filter>
const RallyPoint* FindNearest(const std::vector<RallyPoint>& points, Vec3 position, Filter filter) {
  const RallyPoint* nearest = nullptr;
  for (const RallyPoint& point : points) {
    if (!filter(point)) continue;
    // At equal distance the earlier point in the list stays. If the filter lets none through, the
    // result is null.
    if (!nearest || GetDistance(position, point.Position) < GetDistance(position, nearest->Position)) nearest = &point;
  }
  return nearest;
}

}  // namespace

// Members are initialised in the order of their declaration, so Description has to be declared
// ahead of those built from it; the parameter itself is empty after the move.
MapManager::MapManager(MapDescription description)
    : Description(std::move(description)),
      WholeBattleArea(Description.WholeBattleArea.ToRect()),
      _areas{SpawnableArea(Description, TeamSide::PlayerLeft, ExtendAreaIndex::Base),
             SpawnableArea(Description, TeamSide::PlayerRight, ExtendAreaIndex::Base)} {
  for (const InvalidSpawn& invalid : Description.InvalidSpawnAreas) {
    // Areas of type AlwaysDifference are not kept as walls here, so spawns over the whole battle
    // area are not pushed out of them.
    if (invalid.Type != InvalidSpawnAreaType::AlwaysDifference) _centerWalls.push_back(invalid.Area.ToRect());
  }
}

void MapManager::ExtendSpwanableArea(TeamSide side, ExtendAreaIndex stage) {
  // The comparison serves as the index: 0 for the left side, 1 for the right. The new stage
  // replaces the old area instead of being added to it, so its polygon has to cover all that the
  // side may use.
  _areas[side != TeamSide::PlayerLeft] = SpawnableArea(Description, side, stage);
}

bool MapManager::IsInSpawnablePolygon(Vec2 point, TeamSide side) const {
  return IsPointInPolygon(GetSpawnableArea(side).Outline, point);
}

const std::vector<Rect>& MapManager::GetOverlappedInvalidSpawnArea(TeamSide side, bool wholeBattleArea) const {
  return wholeBattleArea ? _centerWalls : GetSpawnableArea(side).Overlapped;
}

Vec3 MapManager::GetNearestPosOutsideOverlappedInvalidSpawnArea(Vec3 position, Vec2 point, TeamSide side,
                                                                bool wholeBattleArea) const {
  for (const Rect& area : GetOverlappedInvalidSpawnArea(side, wholeBattleArea)) {
    const Polygon outline = RectToPolygon(area);
    // The first area that holds the point decides, and the point moves to the closest spot on that
    // area's outline.
    if (IsPointInPolygon(outline, point)) return ToVector3(FindClosestPointOnPolygon(outline, point));
  }
  return position;
}

Vec3 MapManager::FindClosestPointInPolygon(Vec3 position, bool isSpawnMode, TeamSide side) const {
  const SpawnableArea& area = GetSpawnableArea(side);
  const Vec2 point = ToVector2(position);
  // The bounding box comes first as a cheap way to rule out distant points before the polygon is
  // walked.
  if (!IsPointInBounds(area.Bounds.Max(), area.Bounds.Min(), point) || !IsPointInPolygon(area.Outline, point)) {
    return ToVector3(FindClosestPointOnPolygon(area.Outline, point));
  }
  return isSpawnMode ? GetNearestPosOutsideOverlappedInvalidSpawnArea(position, point, side, false) : position;
}

Vec3 MapManager::GetNearestPositionInWholeBattleArea(const Rect& area, Vec3 position, bool isSpawnMode,
                                                     TeamSide side) const {
  const Vec2 point = ToVector2(position);
  if (!area.Contains(point)) return ToVector3(RectEdges::ProjectFromCenter(area, point));
  return isSpawnMode ? GetNearestPosOutsideOverlappedInvalidSpawnArea(position, point, side, true) : position;
}

Rect MapManager::MakeWholeBattleAreaPlusRange(const std::optional<TargetingSpecForSkillEffect>& spec) const {
  if (!spec || !spec->Range) return WholeBattleArea;
  const TargetingRange& range = *spec->Range;
  Vec2 margin{};
  if (range.RangeType == AttackObjectType::Sphere) margin = Vec2(range.SphereRadius);
  // The box's z is measured along the map's x, and its x along the map's other axis. A box of x 4
  // and z 10 gives margins of 5 and 2, so the area grows by 10 in width and 4 in height. Range
  // types other than these two leave the margin at 0.
  if (range.RangeType == AttackObjectType::Box) margin = Vec2(range.BoxSize.z, range.BoxSize.x) * 0.5f;
  return {WholeBattleArea.X - margin.x, WholeBattleArea.Y - margin.y, WholeBattleArea.Width + margin.x * 2,
          WholeBattleArea.Height + margin.y * 2};
}

Vec3 MapManager::GetNearestPositionForMoveSkill(Vec3 from, Vec3 to) const {
  const Vec2 end = ToVector2(to);
  if (NearlyEqual(ToVector2(from), end)) return to;
  // Invalid areas of every type count here, unlike in GetContectPosition, which knows only the
  // wall. The first one that holds the end point decides.
  for (const InvalidSpawn& invalid : Description.InvalidSpawnAreas) {
    const Rect area = invalid.Area.ToRect();
    if (area.Contains(end)) return ToVector3(RectEdges::MoveOntoFacingEdge(area, end));
  }
  return WholeBattleArea.Contains(end) ? to : ToVector3(RectEdges::MoveOntoFacingEdge(WholeBattleArea, end));
}

Vec3 MapManager::GetContectPosition(Vec3 from, Vec3 to) const {
  const Vec2 start = ToVector2(from);
  const Vec2 end = ToVector2(to);
  // Without a distance there is no direction to trace a contact along, so the position stays as it
  // is.
  if (NearlyEqual(start, end)) return to;
  const Rect wall = Description.InvalidSpawnAreas.front().Area.ToRect();
  if (wall.Contains(end)) {
    // A move that starts outside the wall stops where it meets it. One that starts inside has no
    // such point and is put on an edge instead.
    return ToVector3(wall.Contains(start) ? RectEdges::MoveOntoFacingEdge(wall, end)
                                          : RectEdges::GetContactPointForDirectionMove(wall, end, start));
  }
  if (WholeBattleArea.Contains(end)) return to;
  // The same with the roles reversed: from inside the battle area the move stops at its border,
  // and from outside it is moved onto an edge.
  return ToVector3(WholeBattleArea.Contains(start) ? RectEdges::GetContactPoint(WholeBattleArea, start, end)
                                                   : RectEdges::MoveOntoFacingEdge(WholeBattleArea, end));
}

const RallyPoint& MapManager::GetNextRallyPoint(Vec3 forward, Vec3 position) const {
  const RallyPoint* ahead = FindNearest(Description.RallyPoints, position, [&](const RallyPoint& point) {
    // A point less than 3 ahead counts as passed, so a unit goes on to the next before it arrives:
    // at x = 10 heading for +x, a point at 12 is skipped and one at 14 qualifies. A forward.x of 0
    // is treated as heading for -x.
    return forward.x > 0 ? point.Position.x > position.x + kRallyPointLead
                         : point.Position.x < position.x - kRallyPointLead;
  });
  // This filter accepts every point and Parse refuses a map without end points, so there is one to
  // dereference. The reference points into Description and lasts no longer than this manager.
  return ahead ? *ahead : *FindNearest(Description.EndRallyPoints, position, [](const RallyPoint&) { return true; });
}

}  // namespace velmor
