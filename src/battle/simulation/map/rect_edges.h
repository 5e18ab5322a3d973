#pragma once

#include "core/math/vector.h"

// Ways of getting from a point to the edge of a rectangle. The edge that faces a point is the one that a line from the
// centre to that point crosses.
namespace velmor::RectEdges {

// Along the line from the centre.
Vec2 ProjectFromCenter(const Rect& rect, Vec2 point);
// Straight onto the line of the facing edge, which may be beyond its end.
Vec2 MoveOntoFacingEdge(const Rect& rect, Vec2 point);
// Where the ray from `inside` to `outside` meets the line of the edge that faces `outside`. A ray that leaves through
// the neighbouring edge first meets that line a little outside the rectangle, between the two points.
Vec2 GetContactPoint(const Rect& rect, Vec2 inside, Vec2 outside);
// For a move from `outside` that would end at `inside`: it stops at the near edge, or comes out at the far one when it
// would get past the middle.
Vec2 GetContactPointForDirectionMove(const Rect& rect, Vec2 inside, Vec2 outside);

}  // namespace velmor::RectEdges
