/*
 * Adds triangles wound to suit a wanted direction, so callers may give corners in either order,
 * and works out how far hull edges are pushed.
 */
#include "engine/render/shapes/mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace velmor {

void MeshSurface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 facing) {
  constexpr float kNoArea = 1e-7f;
  const glm::vec3 origin = Vertices[a].Position;
  // For a at the origin, b = (1,0,0) and c = (0,1,0) this points to -z, so facing +z swaps b and
  // c.
  const glm::vec3 front = glm::cross(Vertices[c].Position - origin, Vertices[b].Position - origin);
  if (glm::length(front) < kNoArea) return;
  if (glm::dot(front, facing) < 0) std::swap(b, c);
  Indices.insert(Indices.end(), {a, b, c});
}

void MeshSurface::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, glm::vec3 facing) {
  AddTriangle(a, b, c, facing);
  AddTriangle(a, c, d, facing);
}

glm::vec2 Mitre(glm::vec2 normal, glm::vec2 otherNormal) {
  constexpr float kLongest = 2.2f;
  const glm::vec2 sum = normal + otherNormal;
  const float length = glm::length(sum);
  // Normals (1,0) and (0,1) give (1,1). Opposite normals cancel out, and the first one turned by a
  // quarter stands in.
  return length > 0 ? sum / length * std::min(2 / length, kLongest) : glm::vec2(-normal.y, normal.x);
}

}  // namespace velmor
