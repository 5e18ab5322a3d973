#pragma once

#include <array>
#include <optional>

#include "battle/simulation/map/map_description.h"
#include "battle/simulation/map/spawnable_area.h"

namespace velmor {

struct TargetingSpecForSkillEffect;

// The map of one running battle: its fixed geometry, how far each side's spawnable area has grown, and every question
// about where something may go. A position that had to be moved comes back on the ground; any other as it was.
class MapManager {
 public:
  explicit MapManager(MapDescription description);

  const MapDescription Description;
  const Rect WholeBattleArea;

  const SpawnableArea& GetSpawnableArea(TeamSide side) const { return _areas[side != TeamSide::PlayerLeft]; }
  bool IsFullExtend(TeamSide side) const { return GetSpawnableArea(side).Stage == ExtendAreaIndex::FullExtend; }
  void ExtendSpwanableArea(TeamSide side, ExtendAreaIndex stage);
  bool IsInSpawnablePolygon(Vec2 point, TeamSide side) const;

  // The walls that stand inside the side's area instead of being cut out of it, or every wall in the middle.
  const std::vector<Rect>& GetOverlappedInvalidSpawnArea(TeamSide side, bool wholeBattleArea) const;

  // Into the side's spawnable area, or into a rectangle. In spawn mode also out of the walls that stand inside it.
  Vec3 FindClosestPointInPolygon(Vec3 position, bool isSpawnMode, TeamSide side) const;
  Vec3 GetNearestPositionInWholeBattleArea(const Rect& area, Vec3 position, bool isSpawnMode, TeamSide side) const;
  // Onto the edge of the first of those walls that `point` (the position on the map) lies in.
  Vec3 GetNearestPosOutsideOverlappedInvalidSpawnArea(Vec3 position, Vec2 point, TeamSide side,
                                                      bool wholeBattleArea) const;
  // Everywhere from which that skill still reaches into the battle area: the area itself for a skill without a range.
  Rect MakeWholeBattleAreaPlusRange(const std::optional<TargetingSpecForSkillEffect>& spec) const;

  // Where a leap may land: outside every invalid area, and inside the battle area.
  Vec3 GetNearestPositionForMoveSkill(Vec3 from, Vec3 to) const;
  // Where a straight move is stopped by the wall or by the edge of the battle area.
  Vec3 GetContectPosition(Vec3 from, Vec3 to) const;

  // The nearest one that is clearly ahead, or else the nearest end.
  const RallyPoint& GetNextRallyPoint(Vec3 forward, Vec3 position) const;

 private:
  std::array<SpawnableArea, 2> _areas;
  std::vector<Rect> _centerWalls;
};

}  // namespace velmor
