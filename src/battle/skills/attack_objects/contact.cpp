#include "battle/skills/attack_objects/contact.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmor {
namespace {

// Below this, two box edges are parallel and their cross product separates nothing.
constexpr float kParallelEdges = 1e-8f;

Vec3 HalfSize(const OrientedBox& box) { return glm::abs(box.Size) * 0.5f; }
Vec3 ToBoxSpace(const OrientedBox& box, Vec3 point) { return glm::conjugate(box.Rotation) * (point - box.Center); }

// From the capsule's centre to the centre of its upper cap.
Vec3 HalfSpine(const Capsule& capsule) { return {0, std::max(capsule.Height * 0.5f - capsule.Radius, 0.0f), 0}; }

// Half the length of the box's shadow on an axis.
float Extent(const glm::mat3& axes, Vec3 half, Vec3 axis) { return glm::dot(glm::abs(axis * axes), half); }

// The squared distance between a segment and a box around the origin. Between two crossings of the box's face planes
// that distance is a single parabola, so each stretch has an exact minimum.
float SegmentDistanceSquared(Vec3 start, Vec3 end, Vec3 half) {
  const Vec3 along = end - start;
  std::array<float, 8> cuts{0, 1};
  size_t cutCount = 2;
  for (int axis = 0; axis < 3; ++axis) {
    if (along[axis] == 0) continue;
    for (const float face : {-half[axis], half[axis]}) {
      const float t = (face - start[axis]) / along[axis];
      if (t > 0 && t < 1) cuts[cutCount++] = t;
    }
  }
  std::sort(cuts.begin(), cuts.begin() + cutCount);

  float nearest = INFINITY;
  for (size_t i = 1; i < cutCount; ++i) {
    const Vec3 middle = start + along * ((cuts[i - 1] + cuts[i]) * 0.5f);
    const Vec3 faces = glm::clamp(middle, -half, half);
    const Vec3 outside(glm::notEqual(middle, faces));
    const Vec3 slope = along * outside;
    const float steepness = SqrMagnitude(slope);
    const float lowest = steepness > 0 ? glm::dot(faces - start, slope) / steepness : cuts[i];
    const Vec3 point = start + along * std::clamp(lowest, cuts[i - 1], cuts[i]);
    nearest = std::min(nearest, SqrMagnitude(point - glm::clamp(point, -half, half)));
  }
  return nearest;
}

}  // namespace

Vec3 ClosestPoint(const SphereShape& sphere, Vec3 point) {
  const Vec3 offset = point - sphere.Center;
  const float distance = glm::length(offset);
  return distance <= sphere.Radius || distance == 0 ? point : sphere.Center + offset * (sphere.Radius / distance);
}

Vec3 ClosestPoint(const OrientedBox& box, Vec3 point) {
  const Vec3 half = HalfSize(box);
  return box.Center + box.Rotation * glm::clamp(ToBoxSpace(box, point), -half, half);
}

Vec3 ClosestPointOnBounds(const SphereShape& sphere, Vec3 point) {
  return glm::clamp(point, sphere.Center - sphere.Radius, sphere.Center + sphere.Radius);
}

Vec3 ClosestPointOnBounds(const OrientedBox& box, Vec3 point) {
  const glm::mat3 axes = glm::mat3_cast(box.Rotation);
  const Vec3 half = HalfSize(box);
  const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  return glm::clamp(point, box.Center - reach, box.Center + reach);
}

bool Overlaps(const SphereShape& sphere, const Capsule& capsule) {
  const Vec3 spine = HalfSpine(capsule);
  const Vec3 offset = sphere.Center - capsule.Center;
  const float reach = sphere.Radius + capsule.Radius;
  return SqrMagnitude(offset - glm::clamp(offset, -spine, spine)) <= reach * reach;
}

bool Overlaps(const OrientedBox& box, const Capsule& capsule) {
  const Vec3 half = HalfSize(box);
  if (!Overlaps(SphereShape{box.Center, half.x + half.y + half.z}, capsule)) return false;

  const Vec3 spine = HalfSpine(capsule);
  const Vec3 foot = ToBoxSpace(box, capsule.Center - spine);
  const Vec3 head = ToBoxSpace(box, capsule.Center + spine);
  return SegmentDistanceSquared(foot, head, half) <= capsule.Radius * capsule.Radius;
}

bool Overlaps(const SphereShape& sphere, const OrientedBox& box) {
  return SqrMagnitude(sphere.Center - ClosestPoint(box, sphere.Center)) <= sphere.Radius * sphere.Radius;
}

// Two boxes are apart exactly when their shadows are apart on a face normal or on the cross product of two edges.
bool Overlaps(const OrientedBox& first, const OrientedBox& second) {
  const glm::mat3 firstAxes = glm::mat3_cast(first.Rotation);
  const glm::mat3 secondAxes = glm::mat3_cast(second.Rotation);
  const auto separates = [&](Vec3 axis) {
    return SqrMagnitude(axis) > kParallelEdges &&
           std::abs(glm::dot(second.Center - first.Center, axis)) >
               Extent(firstAxes, HalfSize(first), axis) + Extent(secondAxes, HalfSize(second), axis);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(secondAxes[i]) || separates(firstAxes[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(firstAxes[i], secondAxes[j]))) return false;
    }
  }
  return true;
}

}  // namespace velmor
