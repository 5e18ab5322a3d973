// The triangles of one primitive, a unit across and centred on the origin. A solid also has a hull: a second skin,
// inside out, that is pushed outwards when drawn so that only a rim of it shows. That rim is the outline.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace velmor {

struct MeshVertex {
  glm::vec3 Position;
  // The normal; in a hull, how far to push for an outline one unit wide.
  glm::vec3 Direction;
  glm::vec2 Uv;
  // Where the vertex lies between a shape's two colours.
  float Gradient = 0;
};

struct MeshSurface {
  std::vector<MeshVertex> Vertices;
  std::vector<std::uint32_t> Indices;

  // Winds the triangle so that it is seen from the side `facing` points to. One without area is dropped.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 facing);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, glm::vec3 facing);

  std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(Vertices.size()); }
};

struct Mesh {
  MeshSurface Body;
  MeshSurface Hull;
};

// The push that moves two faces meeting in an edge each one unit outwards. Very sharp edges are blunted.
glm::vec2 Mitre(glm::vec2 normal, glm::vec2 otherNormal);

}  // namespace velmor
