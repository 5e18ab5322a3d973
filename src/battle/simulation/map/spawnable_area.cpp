/*
 * Works out where one side may place units at one stage, and the outlines that show what is out of
 * bounds. The constructor sorts the map's invalid areas into those cut from the stage polygon and
 * those kept beside it, then measures the bounds of what is left. The indicator functions start
 * again from the same map data and trim the corners last.
 */
#include "battle/simulation/map/spawnable_area.h"

#include "core/math/polygon.h"

namespace velmor {
namespace {

using namespace EngineUtility;

// Taken off both ends of an edge, so an edge shorter than 1 would have its two new points change
// places.
constexpr float kCornerCut = 0.5f;

std::vector<Polygon> ShownWalls(const MapDescription& map) {
  std::vector<Polygon> walls;
  for (const InvalidSpawn& invalid : map.InvalidSpawnAreas) {
    if (map.UseCenterWallAreaIndicator && invalid.Type == InvalidSpawnAreaType::DifferenceButOverlapInFullExtendArea) {
      walls.push_back(RectToPolygon(invalid.Area.ToRect()));
    }
  }
  return walls;
}

// Each corner becomes two points, the one towards the previous corner first, which keeps the
// winding. A corner at (0, 0) between (0, 4) and (4, 0) turns into (0, 0.5) and (0.5, 0).
Polygon CutCorners(const Polygon& polygon) {
  Polygon cut;
  const size_t count = polygon.size();
  for (size_t i = 0; i < count; ++i) {
    for (size_t neighbour : {(i + count - 1) % count, (i + 1) % count}) {
      cut.push_back(polygon[i] + Normalized(polygon[neighbour] - polygon[i]) * kCornerCut);
    }
  }
  return cut;
}

}  // namespace

SpawnableArea::SpawnableArea(const MapDescription& map, TeamSide side, ExtendAreaIndex stage) : Stage(stage) {
  using enum InvalidSpawnAreaType;
  std::vector<Polygon> cuts;
  for (const InvalidSpawn& invalid : map.InvalidSpawnAreas) {
    const bool isCut = invalid.Type == AlwaysDifference ||
                       (invalid.Type == DifferenceButOverlapInFullExtendArea && stage != ExtendAreaIndex::FullExtend);
    if (isCut) {
      cuts.push_back(RectToPolygon(invalid.Area.ToRect()));
    } else {
      // An area is either cut or listed here, not both: a DifferenceButOverlapInFullExtendArea one
      // moves from the cuts to this list at FullExtend.
      Overlapped.push_back(invalid.Area.ToRect());
    }
  }
  Outline = DifferencePolygon(map.StagesOf(side).at(stage), cuts);
  Bounds = Rect::FromMinMax({GetPolygonMinX(Outline), GetPolygonMinY(Outline)},
                            {GetPolygonMaxX(Outline), GetPolygonMaxY(Outline)});
}

Polygon MakeInvalidSpawnAreaIndicator(const MapDescription& map, TeamSide side, ExtendAreaIndex stage) {
  // Taking the shown walls out of the allowed part makes them out of bounds in the second
  // difference, even at FullExtend.
  const Polygon allowed = DifferencePolygon(map.StagesOf(side).at(stage), ShownWalls(map));
  return CutCorners(DifferencePolygon(RectToPolygon(map.WholeBattleArea.ToRect()), {&allowed, 1}));
}

std::vector<Polygon> MakeCenterWallIndicators(const MapDescription& map) {
  std::vector<Polygon> walls = ShownWalls(map);
  for (Polygon& wall : walls) wall = CutCorners(wall);
  return walls;
}

}  // namespace velmor
