#pragma once

#include "battle/simulation/map/map_description.h"
#include "data/enums/battle.h"

namespace velmor {

// The map of one running battle: its fixed geometry, and how far each side's spawnable area has grown.
class MapManager {
 public:
  explicit MapManager(MapDescription description);

  const MapDescription Description;

  void ExtendSpwanableArea(TeamSide side, ExtendAreaIndex stage);
  bool IsInSpawnablePolygon(Vec2 point, TeamSide side) const;
  // Where a straight move is stopped by the wall or by the edge of the battle area.
  Vec3 GetContectPosition(Vec3 from, Vec3 to) const;
  Vec3 GetNearestPositionForMoveSkill(Vec3 from, Vec3 to) const;
};

}  // namespace velmor
