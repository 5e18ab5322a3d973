/*
 * Samples the path of a thrown object, and also turns vectors about the vertical and tests points
 * against a centred box. For a path, the heights are collected first, because their number then
 * sets the spacing on the ground. The functions keep no state between calls.
 */
#include "core/math/geometry.h"

#include <algorithm>

namespace velmor::EngineUtility {
namespace {

constexpr float kWaypointStep = 0.1f;
// Farther than any map is long. A target from the wire can be anywhere, and far enough out a step adds nothing.
constexpr float kLongestArc = 10000.0f;

std::vector<float> ArcHeights(Vec3 source, Vec3 target, float heightMax) {
  const float minY = std::min(source.y, target.y);
  const float distanceX = std::abs(target.x - source.x);
  const float distanceY = std::abs(target.y - source.y);
  std::vector<float> heights;
  // With a `distanceX` of 0.25 the samples fall at 0, 0.1 and 0.2.
  for (float currentX = 0.0f; currentX <= std::min(distanceX, kLongestArc); currentX += kWaypointStep) {
    const float height = GetWaypointHeight(currentX, distanceX, heightMax, distanceY);
    // A `distanceX` of 0 makes the height 0 / 0, so a vertical throw keeps only the target's
    // height.
    if (std::isnan(height)) break;
    heights.push_back(minY + height);
  }
  heights.push_back(target.y);
  return heights;
}

}  // namespace

Vec3 GetRotatedVector3(Vec3 v, float degrees) {
  const float sine = std::sin(degrees * kDegToRad);
  const float cosine = std::cos(degrees * kDegToRad);
  return {v.x * cosine + v.z * sine, v.y, -v.x * sine + v.z * cosine};
}

std::vector<Vec3> GetWaypoints(Vec3 source, Vec3 target, float heightMax) {
  const std::vector<float> heights = ArcHeights(source, target, heightMax);
  // Four heights give steps of a quarter, with points at 0, 1/4, 1/2 and 3/4 of the way.
  const Vec3 step = (target - source) / static_cast<float>(heights.size());
  std::vector<Vec3> points;
  points.reserve(heights.size());
  for (float height : heights) {
    const Vec3 along = source + step * static_cast<float>(points.size());
    points.emplace_back(along.x, height, along.z);
  }
  return points;
}

float GetWaypointHeight(float currentX, float distanceX, float heightMax, float distanceY) {
  // With `heightMax` 2 and `distanceX` 4, the middle gives 3 * 2 / 4 = 1.5 before the lift.
  return (2.0f * heightMax - 1.0f) * std::sqrt((distanceX - currentX) * currentX) / distanceX + distanceY;
}

bool IsInArea(Vec3 hitPosition, Vec3 centerPosition, float width, float height) {
  const auto within = [](float value, float center, float size) {
    return center - size / 2.0f <= value && value <= center + size / 2.0f;
  };
  return within(hitPosition.x, centerPosition.x, width) && within(hitPosition.y, centerPosition.y, height);
}

}  // namespace velmor::EngineUtility
