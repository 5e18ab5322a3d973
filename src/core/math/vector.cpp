/*
 * Builds, combines and takes apart rotations, and intersects rectangles. `AngleAxis` is the base
 * for the Euler and direction-to-direction rotations, and `LookRotation` falls back on the latter
 * when its basis collapses. Degenerate directions are tested before they reach a division.
 */
#include "core/math/vector.h"

namespace velmor {
namespace {

// Rounding leaves angles such as -0.000001, which must read as 0 and not as 360.
float ToPositiveDegrees(float radians) {
  constexpr float kTolerance = 0.0001f;
  const float degrees = radians * kRadToDeg;
  return degrees < -kTolerance ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

std::vector<Vec3> ToVector3Array(std::span<const Vector3f> vectors) {
  std::vector<Vec3> result;
  result.reserve(vectors.size());
  for (const Vector3f& v : vectors) result.push_back(ToVector3(v));
  return result;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // `Sign` gives 1 for 0, so opposite vectors yield 180 and not -180.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsNearlyZero(axis) ? Quat() : glm::angleAxis(degrees * kDegToRad, axis / Magnitude(axis));
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first. `ToEuler` takes angles out in this same order, so the two
  // must change together.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kGimbalLock = 0.0001f;
  // The columns are the turned axes, read below as right, up and forward.
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = Magnitude(ToVector2(forward));
  // Looking up is a negative pitch: 30 degrees up reads as 330.
  const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn; it is all given as yaw.
  if (level < kGimbalLock) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
  return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // Reached when `forward` is zero or parallel to `up`, where no sideways axis exists.
  if (IsNearlyZero(x)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const Vec3 axis = glm::cross(a, b);
  const float cosine = glm::dot(a, b);
  // The cross product's length is the sine, so `atan2` stays accurate near 0 and 180 degrees.
  if (!IsNearlyZero(axis)) return AngleAxis(std::atan2(Magnitude(axis), cosine) * kRadToDeg, axis);
  if (cosine >= 0.0f) return Quat();
  // The part of up at right angles to `a`. It vanishes when `a` is vertical, and then `kRight`
  // serves as the axis.
  const Vec3 nearestToUp = kUp - a * a.y;
  return AngleAxis(180.0f, IsNearlyZero(nearestToUp) ? kRight : nearestToUp);
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn.
  return 2.0f * std::atan2(Magnitude(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // A 90-degree gap with a limit of 30 moves a third of the way.
  return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // The outer `max` keeps sizes from going negative: spans 0 to 2 and 5 to 6 give 5 with width 0.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

}  // namespace velmor
