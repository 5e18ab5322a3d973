#pragma once

#include "core/math/vector.h"
#include "data/enums/battle.h"

// The halves of the map. A point on the middle line is on both lanes, and in neither side's yard.
namespace velmor {

constexpr bool IsTopLinePosition(Vec3 position) { return position.z >= 0; }
constexpr bool IsBottomLinePosition(Vec3 position) { return position.z <= 0; }
constexpr bool IsInFrontYard(Vec3 position, TeamSide side) {
  return side == TeamSide::PlayerLeft ? position.x < 0 : position.x > 0;
}

// Whether `x` is level with `baseX` or further back, as that side sees it.
constexpr bool IsBackPosition(TeamSide side, float baseX, float x) {
  return side == TeamSide::PlayerLeft ? baseX >= x : baseX <= x;
}

}  // namespace velmor
