#pragma once

#include <span>
#include <vector>

#include "core/math/vector.h"

// Polygons in a plane, for the map's spawnable areas and for box-shaped skill targets. A polygon is its corners in
// order; the last joins the first.
namespace velmor {

using Polygon = std::vector<Vec2>;
using PolygonView = std::span<const Vec2>;

namespace EngineUtility {

// Strictly inside.
constexpr bool IsPointInBounds(Vec2 max, Vec2 min, Vec2 point) {
  return min.x < point.x && min.y < point.y && point.x < max.x && point.y < max.y;
}

// By the even-odd rule. A point on an upper or right edge is inside, one on a lower or left edge is not.
bool IsPointInPolygon(PolygonView polygon, Vec2 testPoint);
// For the outline of a flat collider and a point in the collider's own frame, whose z is ignored.
inline bool IsPointInPolygonCollider2D(PolygonView outline, Vec3 point) {
  return IsPointInPolygon(outline, Vec2(point.x, point.y));
}
// Tests the target's corners only.
bool IsPolygonInPolygon(PolygonView subjPolygon, PolygonView targetPolygon);

// Not a number when the segment has no length.
Vec2 GetClosestPointOnLineSegment(Vec2 a, Vec2 b, Vec2 point);
// The first of the nearest points, or -1 when there is none.
int FindClosestPointIndexInPointArray(std::span<const Vec2> points, Vec2 point);
// The nearest point of the border. An empty polygon gives `point` back.
Vec2 FindClosestPointOnPolygon(PolygonView polygon, Vec2 point);

Polygon RectToPolygon(const Rect& rect);
// A rectangle on the ground, centred on `basePosition`, `height` long along `direction` and `width` across it.
Polygon MakePolygonWithRotatedRectInfo(Vec3 basePosition, float width, float height, Vec3 direction);

// For an empty polygon the minimum is the largest float and the maximum the lowest.
float GetPolygonMinX(PolygonView polygon);
float GetPolygonMaxX(PolygonView polygon);
float GetPolygonMinY(PolygonView polygon);
float GetPolygonMaxY(PolygonView polygon);
float GetPolygonCenterX(PolygonView polygon);
float GetPolygonCenterY(PolygonView polygon);

// The subject less the clip polygons. Coordinates are truncated to whole numbers, and of several pieces only the first
// is kept; the result is empty when nothing is left.
Polygon DifferencePolygon(const Polygon& subjPolygon, std::span<const Polygon> clipPolygons);

}  // namespace EngineUtility
}  // namespace velmor
