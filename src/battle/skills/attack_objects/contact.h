#pragma once

#include "core/math/vector.h"

// The few shapes a battle collides, and their overlap tests. A unit is an upright capsule, an attack object a sphere or
// a turned box, and the map's obstacles are turned boxes. Shapes that only touch count as overlapping.
namespace velmor {

// Stands along the y axis. `Height` includes both caps; a capsule shorter than it is wide is a sphere.
struct Capsule {
  Vec3 Center;
  float Radius = 0;
  float Height = 0;
};

struct SphereShape {
  Vec3 Center;
  float Radius = 0;
};

struct OrientedBox {
  Vec3 Center;
  Vec3 Size;
  Quat Rotation{1, 0, 0, 0};
};

// The point of the solid shape nearest to `point`, which is the point itself when it lies inside.
Vec3 ClosestPoint(const SphereShape& sphere, Vec3 point);
Vec3 ClosestPoint(const OrientedBox& box, Vec3 point);

// The same for the smallest box along the world's axes that holds the shape.
Vec3 ClosestPointOnBounds(const SphereShape& sphere, Vec3 point);
Vec3 ClosestPointOnBounds(const OrientedBox& box, Vec3 point);

bool Overlaps(const SphereShape& sphere, const Capsule& capsule);
bool Overlaps(const OrientedBox& box, const Capsule& capsule);
bool Overlaps(const SphereShape& sphere, const OrientedBox& box);
bool Overlaps(const OrientedBox& first, const OrientedBox& second);

}  // namespace velmor
