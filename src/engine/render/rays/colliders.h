// What rays from the pointer can hit: the ground, and rectangles on a canvas. A collider counts from the moment it is
// active, lies on its node's layer, and has nothing to do with the battle's own contacts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/rays/ray.h"
#include "engine/render/roster.h"

namespace velmor {

class Camera;

class Collider : public Listed<Collider> {
 public:
  // How far along the ray it is hit, from either side.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

// The endless plane through its node, at right angles to the node's y axis.
class PlaneCollider : public Collider {
 public:
  std::optional<float> Intersect(const Ray& ray) const override;
};

// Its node's rectangle.
class RectCollider : public Collider {
 public:
  std::optional<float> Intersect(const Ray& ray) const override;

  // Whatever the point's depth.
  bool Contains(Vec3 worldPoint) const;
};

struct RaycastHit {
  Ref<velmor::Collider> Collider;
  Vec3 Point;
  float Distance = 0;
};

// Nearest first. The mask comes from Layers::Mask.
std::vector<RaycastHit> RaycastAll(const Ray& ray, std::uint32_t layerMask);
std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask);

// What lies under a screen point on the layer of that name.
std::optional<Vec3> GetHitPosition(const Camera& camera, std::string_view layerName, Vec2 screenPoint);

}  // namespace velmor
