#pragma once

#include <vector>

#include "core/math/vector.h"

// Distances and directions on the battlefield. The world lies on the ground plane: x runs along the lane from the left
// side to the right, z across it and y is height, which these measures ignore.
namespace velmor::EngineUtility {

inline float GetDistanceSqr(Vec3 source, Vec3 target) { return SqrMagnitude(ToVector2(target - source)); }
inline float GetDistance(Vec3 source, Vec3 target) { return std::sqrt(GetDistanceSqr(source, target)); }
inline bool IsInRange(Vec3 source, Vec3 target, float range) { return GetDistance(source, target) <= range; }

// Of length 1, or zero when the two points coincide.
inline Vec2 GetDirection(Vec2 source, Vec2 target) { return Normalized(target - source); }
inline Vec3 GetDirection(Vec3 source, Vec3 target) {
  return ToVector3(GetDirection(ToVector2(source), ToVector2(target)));
}
// Along the lane only; to the left when the two are level.
constexpr Vec3 GetDirectionX(Vec3 source, Vec3 target) { return {source.x < target.x ? 1.0f : -1.0f, 0.0f, 0.0f}; }

// Turns about the vertical axis: 90 degrees takes +z to +x.
Vec3 GetRotatedVector3(Vec3 v, float degrees);

// The arc of a thrown object, a point for every 0.1 along the lane. The last point is at the target's height but one
// step short of it.
std::vector<Vec3> GetWaypoints(Vec3 source, Vec3 target, float heightMax);
// A half-ellipse over `distanceX` whose top is `heightMax` - 0.5 above its ends, all lifted by `distanceY`.
float GetWaypointHeight(float currentX, float distanceX, float heightMax, float distanceY);

// For points of the screen or a canvas: tests x and y, edges included.
bool IsInArea(Vec3 hitPosition, Vec3 centerPosition, float width, float height);

}  // namespace velmor::EngineUtility
