#include "battle/simulation/map/rect_edges.h"

namespace velmor::RectEdges {
namespace {

struct Edge {
  // The axis that the edge is fixed on: 0 for the left and right ones.
  int Axis;
  // 1 for the upper edge of that axis, -1 for the lower.
  float Direction;
  float Coordinate;
};

Edge FacingEdge(const Rect& rect, Vec2 point) {
  const Vec2 offset = point - rect.Center();
  // A point at the centre, or too near it to have a direction, faces the upper or the lower edge.
  const bool isAlongX =
      Magnitude(offset) > kEpsilon && std::abs(offset.y) * rect.Width < std::abs(offset.x) * rect.Height;
  const int axis = isAlongX ? 0 : 1;
  return offset[axis] > 0 ? Edge{axis, 1, rect.Max()[axis]} : Edge{axis, -1, rect.Min()[axis]};
}

Vec2 Intersect(Edge edge, Vec2 from, Vec2 direction) {
  Vec2 point = from;
  if (direction[edge.Axis] != 0) point += direction * ((edge.Coordinate - from[edge.Axis]) / direction[edge.Axis]);
  point[edge.Axis] = edge.Coordinate;
  return point;
}

}  // namespace

Vec2 ProjectFromCenter(const Rect& rect, Vec2 point) { return GetContactPoint(rect, rect.Center(), point); }

Vec2 MoveOntoFacingEdge(const Rect& rect, Vec2 point) { return Intersect(FacingEdge(rect, point), point, {}); }

Vec2 GetContactPoint(const Rect& rect, Vec2 inside, Vec2 outside) {
  return Intersect(FacingEdge(rect, outside), inside, outside - inside);
}

Vec2 GetContactPointForDirectionMove(const Rect& rect, Vec2 inside, Vec2 outside) {
  const Edge near = FacingEdge(rect, outside);
  const bool isShortOfMiddle = (inside - rect.Center())[near.Axis] * near.Direction > 0;
  return GetContactPoint(rect, inside, isShortOfMiddle ? outside : inside + (inside - outside));
}

}  // namespace velmor::RectEdges
