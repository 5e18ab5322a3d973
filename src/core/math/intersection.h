#pragma once

#include <vector>

#include "core/math/polygon.h"

// Where lines, circles and polygons cross in a plane. A line is given by two of its points and goes on beyond them.
// Every function that returns points returns none when there is no crossing.
namespace velmor::EngineUtility {

// Whether the segments p1p2 and p3p4 touch or cross.
bool IsIntersectionSegment(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

// Where the line through `p` with that slope meets the y axis.
constexpr float GetLineYIntesept(Vec2 p, float slope) { return p.y - p.x * slope; }

// One point, or `ap1` and `ap2` when the lines coincide.
std::vector<Vec2> GetIntersectPointsOfTwoLines(Vec2 ap1, Vec2 ap2, Vec2 bp1, Vec2 bp2);
// Two points, or one for a tangent.
std::vector<Vec2> GetIntersectPointsOfCircleAndLine(Vec2 center, float radius, Vec2 a, Vec2 b);

// In the order of the edges. Without `isSegmentCheck` the edges count as whole lines too.
std::vector<Vec2> FindIntersectionPointsOfPolygonAndLine(PolygonView polygon, Vec2 aPoint, Vec2 bPoint,
                                                         bool isSegmentCheck);
// In the order of the edges, which count as whole lines.
std::vector<Vec2> FindIntersectionPointsOfPolygonAndCircle(PolygonView polygon, Vec2 cPoint, float radius);

}  // namespace velmor::EngineUtility
