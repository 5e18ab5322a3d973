/*
 * Turns a polygon's corners into triangles, either as a slab with two caps and a rim or as one
 * flat sheet. Both ways begin with CounterClockwise, because the ear test and the outward edge
 * normals hold only for that direction. In a slab the caps must come before the rim, which refers
 * to their hull vertices by position. The flat sheet gets a body and no hull.
 */
#include "engine/render/shapes/extrusion.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <numeric>

namespace velmor {
namespace {

using Polygon = std::vector<glm::vec2>;
using Corners = std::array<std::uint32_t, 3>;

// Twice the signed area of the triangle: positive when a, b, c run counter-clockwise, zero when
// they lie on one line. (0,0), (1,0), (0,1) gives 1.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Polygon CounterClockwise(std::span<const glm::vec2> points) {
  Polygon polygon(points.begin(), points.end());
  float area = 0;
  // Sums a fan of triangles from the first corner. In a hollow polygon some of them count negative
  // and cancel what lies outside, so the sign of the sum is still right.
  for (std::size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

bool IsEar(const Polygon& polygon, Corners corners) {
  const glm::vec2 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
  const auto inside = [&](glm::vec2 p) {
    // Points are compared by place, not index, so a corner that occurs twice doesn't block its own
    // ear. A point on an edge counts as inside.
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  };
  // A corner on a straight line may pass as an ear too. Its triangle has no area, and AddTriangle
  // drops it later.
  return Turn(a, b, c) >= 0 && std::ranges::none_of(polygon, inside);
}

// Clips ears. A polygon that crosses itself runs out of them, and is left partly open.
std::vector<Corners> Triangulate(const Polygon& polygon) {
  std::vector<std::uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<Corners> triangles;
  // Counts failures in a row. Once every remaining corner has been tried without an ear, the loop
  // ends instead of turning for ever. A square gives {0,1,2}, loses corner 1, then gives {0,2,3}.
  for (std::size_t misses = 0; left.size() >= 3 && misses < left.size();) {
    const Corners corners{left[0], left[1], left[2]};
    if (IsEar(polygon, corners)) {
      triangles.push_back(corners);
      left.erase(left.begin() + 1);
      misses = 0;
    } else {
      std::ranges::rotate(left, left.begin() + 1);
      ++misses;
    }
  }
  return triangles;
}

// Of the edge that starts at the corner.
glm::vec2 EdgeNormal(const Polygon& polygon, std::size_t corner) {
  // Both indices wrap, so a caller can ask for the edge before corner i as i + size - 1.
  // Neighbouring corners must differ, or there is no direction to normalize.
  const glm::vec2 along = glm::normalize(polygon[(corner + 1) % polygon.size()] - polygon[corner % polygon.size()]);
  return {along.y, -along.x};
}

MeshVertex Corner(glm::vec2 point, float z, glm::vec3 direction) {
  return {{point, z}, direction, point + 0.5f, point.y + 0.5f};
}

void AddCap(Mesh& mesh, const Polygon& polygon, float sign) {
  const std::uint32_t body = mesh.Body.NextIndex();
  const std::uint32_t hull = mesh.Hull.NextIndex();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The push combines the edges on both sides of the corner, so both rim faces move out by the
    // same width.
    const glm::vec2 push = Mitre(EdgeNormal(polygon, i + polygon.size() - 1), EdgeNormal(polygon, i));
    mesh.Body.Vertices.push_back(Corner(polygon[i], sign / 2, {0, 0, sign}));
    mesh.Hull.Vertices.push_back(Corner(polygon[i], sign / 2, {push, sign}));
  }
  for (const auto [a, b, c] : Triangulate(polygon)) {
    mesh.Body.AddTriangle(body + a, body + b, body + c, {0, 0, sign});
    mesh.Hull.AddTriangle(hull + a, hull + b, hull + c, {0, 0, -sign});
  }
}

// The hull's vertices are those of its two caps.
void AddRim(Mesh& mesh, const Polygon& polygon) {
  // Relies on the back cap having filled hull vertices 0 to count - 1 and the front cap the next
  // count. With four corners, side 3 joins 3, 0, 4 and 7.
  const auto count = static_cast<std::uint32_t>(polygon.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    const glm::vec3 out{EdgeNormal(polygon, i), 0};
    const std::uint32_t first = mesh.Body.NextIndex();
    for (const float z : {-0.5f, 0.5f}) {
      for (const std::uint32_t corner : {i, next}) mesh.Body.Vertices.push_back(Corner(polygon[corner], z, out));
    }
    // The vertices were added row by row, so the last two change places to go round the quad. Each
    // side has its own four, which keeps the edges hard.
    mesh.Body.AddQuad(first, first + 1, first + 3, first + 2, out);
    mesh.Hull.AddQuad(i, next, count + next, count + i, -out);
  }
}

}  // namespace

Mesh ExtrudePolygon(std::span<const glm::vec2> points) {
  const Polygon polygon = CounterClockwise(points);
  Mesh mesh;
  AddCap(mesh, polygon, -1);
  AddCap(mesh, polygon, 1);
  AddRim(mesh, polygon);
  return mesh;
}

Mesh LayPolygon(std::span<const glm::vec2> points) {
  const Polygon polygon = CounterClockwise(points);
  Mesh mesh;
  for (const glm::vec2& point : polygon) {
    mesh.Body.Vertices.push_back({{point.x, 0, point.y}, {0, 1, 0}, point + 0.5f, point.y + 0.5f});
  }
  for (const auto [a, b, c] : Triangulate(polygon)) mesh.Body.AddTriangle(a, b, c, {0, 1, 0});
  return mesh;
}

}  // namespace velmor
