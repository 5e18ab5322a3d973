#pragma once

#include <vector>

#include "battle/simulation/map/map_description.h"

namespace velmor {

// Where one side may put units down at one stage.
struct SpawnableArea {
  SpawnableArea(const MapDescription& map, TeamSide side, ExtendAreaIndex stage);

  ExtendAreaIndex Stage;
  std::vector<Vec2> Outline;
  Rect Bounds;
  // The invalid areas that lie inside the outline instead of being cut out of it.
  std::vector<Rect> Overlapped;
};

// The outline that marks what is out of bounds for that side at that stage, with its corners cut off.
std::vector<Vec2> MakeInvalidSpawnAreaIndicator(const MapDescription& map, TeamSide side, ExtendAreaIndex stage);
// The same for each wall in the middle. None when the map does not show them.
std::vector<std::vector<Vec2>> MakeCenterWallIndicators(const MapDescription& map);

}  // namespace velmor
