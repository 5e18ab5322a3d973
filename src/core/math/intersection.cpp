/*
 * Computes crossings by solving line and circle equations, with vertical lines split off first
 * because they have no slope. The polygon searches run one of these solvers on each edge and join
 * the results. Only the segment test looks at where a line ends; the solvers treat their inputs as
 * endless.
 */
#include "core/math/intersection.h"

#include <algorithm>

namespace velmor::EngineUtility {
namespace {

using Points = std::vector<Vec2>;

// Takes the ends in either order and counts touching as overlap. `Straddle` alone would accept
// (0,0)-(1,0) against (2,0)-(3,0), since all its products are 0 on a common line.
bool ExtentsOverlap(float a1, float a2, float b1, float b2) {
  return std::min(b1, b2) <= std::max(a1, a2) && std::max(b1, b2) >= std::min(a1, a2);
}

// Whether `p` and `q` lie on different sides of the line through `a` and `b`, or on it.
bool Straddle(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
  // The sign tells the side and 0 means on the line, so the product is positive only when both
  // points are on the same side.
  const auto side = [&](Vec2 point) { return (a.x - b.x) * (point.y - a.y) + (a.y - b.y) * (a.x - point.x); };
  return side(p) * side(q) <= 0.0f;
}

bool IsVertical(Vec2 a, Vec2 b) { return NearlyEqual(a.x, b.x); }

struct SlopedLine {
  // Must stay declared before `Intercept`, whose initializer reads it.
  float Slope;
  float Intercept;

  SlopedLine(Vec2 a, Vec2 b) : Slope((a.y - b.y) / (a.x - b.x)), Intercept(GetLineYIntesept(a, Slope)) {}
  Vec2 At(float x) const { return {x, Intercept + Slope * x}; }
};

Points CircleAndVertical(Vec2 center, float radius, float x) {
  const float left = center.x - radius, right = center.x + radius;
  // Leaving here keeps the square root below from a negative argument. For radius 5 about the
  // origin, x = 3 gives a rise of 4.
  if (x < left || x > right) return {};
  if (NearlyEqual(x, left) || NearlyEqual(x, right)) return {Vec2(x, center.y)};
  const float rise = std::sqrt(radius * radius - (x - center.x) * (x - center.x));
  return {Vec2(x, center.y + rise), Vec2(x, center.y - rise)};
}

// The modulo closes the outline from the last corner to the first. Duplicates stay: a line through
// a corner can report it once for each of the two edges.
Points CollectOverEdges(PolygonView polygon, auto crossings) {
  Points points;
  for (size_t i = 0; i < polygon.size(); ++i) {
    for (Vec2 point : crossings(polygon[i], polygon[(i + 1) % polygon.size()])) points.push_back(point);
  }
  return points;
}

}  // namespace

bool IsIntersectionSegment(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  return ExtentsOverlap(p1.x, p2.x, p3.x, p4.x) && ExtentsOverlap(p1.y, p2.y, p3.y, p4.y) && Straddle(p1, p2, p3, p4) &&
         Straddle(p3, p4, p1, p2);
}

Points GetIntersectPointsOfTwoLines(Vec2 ap1, Vec2 ap2, Vec2 bp1, Vec2 bp2) {
  const auto parallel = [&](bool coincide) { return coincide ? Points{ap1, ap2} : Points{}; };
  if (IsVertical(ap1, ap2) && IsVertical(bp1, bp2)) return parallel(NearlyEqual(ap1.x, bp1.x));
  if (IsVertical(ap1, ap2)) return {SlopedLine(bp1, bp2).At(ap1.x)};
  if (IsVertical(bp1, bp2)) return {SlopedLine(ap1, ap2).At(bp1.x)};

  const SlopedLine a(ap1, ap2), b(bp1, bp2);
  if (NearlyEqual(a.Slope, b.Slope)) return parallel(NearlyEqual(a.Intercept, b.Intercept));
  // Equating both lines gives x: y = x and y = -x + 2 meet at (2 - 0) / (1 + 1) = 1.
  return {a.At((b.Intercept - a.Intercept) / (a.Slope - b.Slope))};
}

Points GetIntersectPointsOfCircleAndLine(Vec2 center, float radius, Vec2 a, Vec2 b) {
  if (IsVertical(a, b)) return CircleAndVertical(center, radius, a.x);

  // Putting y = m x + k into the circle's equation leaves a quadratic in x.
  const float m = (b.y - a.y) / (b.x - a.x);
  const float k = (a.y * b.x - a.x * b.y) / (b.x - a.x);
  const auto at = [&](float x) { return Vec2(x, k + m * x); };
  const float square = m * m + 1.0f;
  // Half the linear coefficient, which removes the usual 2 and 4 from the root formula. Radius 5
  // about the origin with y = 3 gives 0 here, a constant of -16, a discriminant of 16 and roots -4
  // and 4.
  const float halfLinear = m * k - m * center.y - center.x;
  const float constant = SqrMagnitude(center) - radius * radius + k * k - 2.0f * k * center.y;
  const float discriminant = halfLinear * halfLinear - square * constant;
  if (discriminant < 0.0f) return {};
  if (NearlyEqual(discriminant, 0.0f)) return {at(-halfLinear / square)};
  const float root = std::sqrt(discriminant);
  return {at(-(halfLinear + root) / square), at(-(halfLinear - root) / square)};
}

Points FindIntersectionPointsOfPolygonAndLine(PolygonView polygon, Vec2 aPoint, Vec2 bPoint, bool isSegmentCheck) {
  return CollectOverEdges(polygon, [&](Vec2 start, Vec2 end) {
    // The segment test comes first because the solver below would also report crossings beyond the
    // ends. An edge lying along the segment yields both of its corners.
    if (isSegmentCheck && !IsIntersectionSegment(start, end, aPoint, bPoint)) return Points{};
    return GetIntersectPointsOfTwoLines(start, end, aPoint, bPoint);
  });
}

Points FindIntersectionPointsOfPolygonAndCircle(PolygonView polygon, Vec2 cPoint, float radius) {
  return CollectOverEdges(
      polygon, [&](Vec2 start, Vec2 end) { return GetIntersectPointsOfCircleAndLine(cPoint, radius, start, end); });
}

}  // namespace velmor::EngineUtility
