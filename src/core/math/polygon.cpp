/*
 * Answers containment, nearest-point and extent questions about polygons, builds rectangles as
 * polygons and subtracts polygons through Clipper. The nearest border point comes from one
 * candidate per edge, from which the index search picks. Subtraction converts to Clipper's integer
 * paths and back, while the other functions work on the floats directly.
 */
#include "core/math/polygon.h"

#include <algorithm>
#include <limits>
#include <polyclipping/clipper.hpp>

namespace velmor::EngineUtility {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

// Taken for each axis separately, so the result need not be a corner of the polygon.
Vec2 MinCorner(PolygonView polygon) {
  Vec2 corner(kLargest);
  for (Vec2 point : polygon) corner = glm::min(corner, point);
  return corner;
}

Vec2 MaxCorner(PolygonView polygon) {
  Vec2 corner(-kLargest);
  for (Vec2 point : polygon) corner = glm::max(corner, point);
  return corner;
}

ClipperLib::Path ToPolygonPath(PolygonView polygon) {
  ClipperLib::Path path;
  // `ToInt` drops the fraction toward zero, so 1.9 becomes 1 and -1.9 becomes -1.
  for (Vec2 point : polygon) path.emplace_back(ToInt(point.x), ToInt(point.y));
  return path;
}

Polygon PolygonPathToPolygon(const ClipperLib::Path& path) {
  Polygon polygon;
  for (const ClipperLib::IntPoint& point : path) polygon.emplace_back(point.X, point.Y);
  return polygon;
}

}  // namespace

bool IsPointInPolygon(PolygonView polygon, Vec2 testPoint) {
  bool inside = false;
  // For an empty polygon `previous` wraps around, but the loop body never runs.
  for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
    const Vec2 a = polygon[i], b = polygon[previous];
    // Skips edges that don't cross the point's height. That includes horizontal ones, which would
    // divide by zero below. A corner exactly at that height counts as above, so two edges passing
    // through it count once.
    if ((a.y < testPoint.y) == (b.y < testPoint.y)) continue;
    // Counts crossings to the left. For the square (0,0)-(2,2) and the point (1,1), only the edge
    // at x = 0 counts, and an odd count means inside.
    if (a.x + (testPoint.y - a.y) / (b.y - a.y) * (b.x - a.x) < testPoint.x) inside = !inside;
  }
  return inside;
}

bool IsPolygonInPolygon(PolygonView subjPolygon, PolygonView targetPolygon) {
  // The first polygon is the container. An empty target counts as inside.
  return std::ranges::all_of(targetPolygon, [&](Vec2 corner) { return IsPointInPolygon(subjPolygon, corner); });
}

Vec2 GetClosestPointOnLineSegment(Vec2 a, Vec2 b, Vec2 point) {
  // The projection as a share of the segment: from (0,0) to (4,0), the point (1,3) gives 4 / 16 =
  // 0.25, hence (1,0).
  const float t = glm::dot(point - a, b - a) / SqrMagnitude(b - a);
  return t < 0.0f ? a : t > 1.0f ? b : LerpUnclamped(a, b, t);
}

int FindClosestPointIndexInPointArray(std::span<const Vec2> points, Vec2 point) {
  int closest = -1;
  float least = std::numeric_limits<float>::infinity();
  for (int index = 0; index < std::ssize(points); ++index) {
    const float distance = Distance(points[index], point);
    // The strict test keeps the earlier of equal distances and passes over any that are not a
    // number.
    if (distance < least) {
      least = distance;
      closest = index;
    }
  }
  return closest;
}

Vec2 FindClosestPointOnPolygon(PolygonView polygon, Vec2 point) {
  if (polygon.empty()) return point;
  std::vector<Vec2> candidates;
  candidates.reserve(polygon.size());
  for (size_t i = 0; i < polygon.size(); ++i) {
    candidates.push_back(GetClosestPointOnLineSegment(polygon[i], polygon[(i + 1) % polygon.size()], point));
  }
  const int closest = FindClosestPointIndexInPointArray(candidates, point);
  // Repeated corners make candidates that are not numbers, which the search skips. If none is
  // left, as with a single corner, the first corner stands in.
  return closest < 0 ? polygon.front() : candidates[closest];
}

Polygon RectToPolygon(const Rect& rect) {
  return {rect.Min(), {rect.XMax(), rect.Y}, rect.Max(), {rect.X, rect.YMax()}};
}

Polygon MakePolygonWithRotatedRectInfo(Vec3 basePosition, float width, float height, Vec3 direction) {
  const Quat rotation = FromToRotation(kForward, direction);
  // Turned in space first and then flattened to x and z. A zero direction leaves the rectangle
  // unturned.
  const auto corner = [&](float x, float z) { return ToVector2(basePosition + rotation * Vec3(x, 0.0f, z)); };
  const float side = width / 2.0f, ahead = height / 2.0f;
  return {corner(-side, -ahead), corner(-side, ahead), corner(side, ahead), corner(side, -ahead)};
}

float GetPolygonMinX(PolygonView polygon) { return MinCorner(polygon).x; }
float GetPolygonMaxX(PolygonView polygon) { return MaxCorner(polygon).x; }
float GetPolygonMinY(PolygonView polygon) { return MinCorner(polygon).y; }
float GetPolygonMaxY(PolygonView polygon) { return MaxCorner(polygon).y; }
// The middle of the extent, not the centroid.
float GetPolygonCenterX(PolygonView polygon) { return (GetPolygonMaxX(polygon) + GetPolygonMinX(polygon)) / 2.0f; }
float GetPolygonCenterY(PolygonView polygon) { return (GetPolygonMaxY(polygon) + GetPolygonMinY(polygon)) / 2.0f; }

Polygon DifferencePolygon(const Polygon& subjPolygon, std::span<const Polygon> clipPolygons) {
  if (clipPolygons.empty()) return subjPolygon;
  ClipperLib::Clipper clipper;
  clipper.AddPath(ToPolygonPath(subjPolygon), ClipperLib::ptSubject, true);
  for (const Polygon& clip : clipPolygons) clipper.AddPath(ToPolygonPath(clip), ClipperLib::ptClip, true);
  ClipperLib::Paths pieces;
  // On failure the subject comes back with its fractions intact, as it does when there is nothing
  // to clip.
  if (!clipper.Execute(ClipperLib::ctDifference, pieces, ClipperLib::pftEvenOdd)) return subjPolygon;
  return pieces.empty() ? Polygon() : PolygonPathToPolygon(pieces.front());
}

}  // namespace velmor::EngineUtility
