/*
 * Finds which colliders a ray meets. Each collider answers with a distance along the ray or
 * nothing, and the raycasts filter by layer, turn distances into points and sort the hits. A
 * rectangle is tested as a plane first and then by its bounds in local space.
 */
#include "engine/render/rays/colliders.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/cameras/camera.h"
#include "engine/scene/layers.h"

namespace velmor {
namespace {

std::optional<float> IntersectPlane(const Ray& ray, Vec3 point, Vec3 normal) {
  const float approach = glm::dot(ray.Direction, normal);
  // A ray nearly parallel to the plane counts as a miss, which also avoids dividing by almost
  // zero.
  if (std::abs(approach) < kEpsilon) return std::nullopt;
  // From height 10 straight down onto a plane at height 0 with its normal up, this is -10 / -1 =
  // 10. A negative result lies behind the origin; either side of the plane can be hit.
  const float distance = glm::dot(point - ray.Origin, normal) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

std::optional<float> PlaneCollider::Intersect(const Ray& ray) const {
  return IntersectPlane(ray, GetNode().Position(), GetNode().Up());
}

std::optional<float> RectCollider::Intersect(const Ray& ray) const {
  const std::optional<float> distance = IntersectPlane(ray, GetNode().Position(), GetNode().Forward());
  return distance && Contains(ray.PointAt(*distance)) ? distance : std::nullopt;
}

// All four edges count, because the pointer is clamped onto the screen's.
bool RectCollider::Contains(Vec3 worldPoint) const {
  constexpr float kSlack = 0.01f;
  const Vec3 scale = GetNode().WorldScale();
  // A node flattened to zero has no inverse to bring the point into local space.
  if (scale.x == 0 || scale.y == 0) return false;
  const Rect rect = GetNode().LocalRect();
  const Vec2 point(GetNode().WorldToLocal(worldPoint));
  // Clamping leaves a point inside the rectangle unchanged, so its distance is 0; outside, it is
  // the distance to the nearest edge. The slack is in local units.
  return Distance(point, glm::clamp(point, rect.Min(), rect.Max())) < kSlack;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* collider : Collider::AllEnabled()) {
    if (!(layerMask & Layers::Mask(collider->GetNode().Layer()))) continue;
    if (const auto distance = collider->Intersect(ray)) hits.push_back({collider, ray.PointAt(*distance), *distance});
  }
  // Nearest first, which Raycast relies on. Equal distances are ordered by instance id, not by
  // place in the roster.
  std::ranges::sort(
      hits, {}, [](const RaycastHit& hit) { return std::pair(hit.Distance, hit.Collider->GetNode().InstanceId()); });
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Vec3> GetHitPosition(const Camera& camera, std::string_view layerName, Vec2 screenPoint) {
  const std::optional<RaycastHit> hit = Raycast(camera.ScreenPointToRay(screenPoint), Layers::Mask(layerName));
  return hit ? std::optional(hit->Point) : std::nullopt;
}

}  // namespace velmor
