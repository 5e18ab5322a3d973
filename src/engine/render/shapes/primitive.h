// The forms that shapes are made of. Shapes of equal form share one Primitive, which makes its mesh in as many degrees
// of fineness as are asked for, so that a far-away head costs a few dozen triangles and a portrait's is round.
#pragma once

#include <array>
#include <compare>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/shapes/mesh.h"

namespace velmor {

enum class ShapeKind { Sphere, Dome, Capsule, Cylinder, Box, Torus, Lathe, Plate, Disc, Polygon };

struct ShapeForm {
  ShapeKind Kind = ShapeKind::Sphere;
  // Cylinder and box: the top's width against the bottom's. Capsule: width against height. Torus: the tube's thickness
  // against the whole width. Disc: the hole's width against the whole.
  float Ratio = 0;
  float Degrees = 360;
  // Flat sides; zero is round.
  int Sides = 0;
  // A lathe's profile or a polygon's corners.
  std::vector<std::pair<float, float>> Points;

  auto operator<=>(const ShapeForm&) const = default;
};

class Primitive {
 public:
  static std::shared_ptr<Primitive> Of(const ShapeForm& form);

  explicit Primitive(ShapeForm form);

  // How far the mesh reaches from the origin along each axis.
  glm::vec3 Reach() const { return _reach; }

  // The coarsest mesh that still looks round when the shape's radius covers so many pixels.
  const Mesh& MeshFor(float radiusInPixels);

 private:
  static constexpr std::array kSidesByLevel{5, 6, 8, 10, 12, 16, 24, 32, 48};

  ShapeForm _form;
  glm::vec3 _reach{0};
  std::array<std::optional<Mesh>, kSidesByLevel.size()> _levels;
};

}  // namespace velmor
