#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <vector>

#include "core/math/color.h"
#include "core/math/numeric.h"

// Vectors, rotations and rectangles. Space is left-handed with y up and +z forward, so a positive yaw turns +z to +x;
// angles are in degrees. `Vec2`, `Vec3` and `Quat` are for computing; `Vector2i` and its kin are the plain forms that
// tables and messages hold. Prefer the functions here to glm's own: they never make a NaN of a zero vector.
namespace velmor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

struct Vector2i {
  int X = 0;
  int Y = 0;
  int& operator[](size_t axis) { return *std::array{&X, &Y}.at(axis); }
  int operator[](size_t axis) const { return std::array{X, Y}.at(axis); }
  bool operator==(const Vector2i&) const = default;
};

struct Vector2f {
  float X = 0;
  float Y = 0;
  float& operator[](size_t axis) { return *std::array{&X, &Y}.at(axis); }
  float operator[](size_t axis) const { return std::array{X, Y}.at(axis); }
  bool operator==(const Vector2f&) const = default;
};

struct Vector3i {
  int X = 0;
  int Y = 0;
  int Z = 0;
  int& operator[](size_t axis) { return *std::array{&X, &Y, &Z}.at(axis); }
  int operator[](size_t axis) const { return std::array{X, Y, Z}.at(axis); }
  bool operator==(const Vector3i&) const = default;
};

struct Vector3f {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float& operator[](size_t axis) { return *std::array{&X, &Y, &Z}.at(axis); }
  float operator[](size_t axis) const { return std::array{X, Y, Z}.at(axis); }
  bool operator==(const Vector3f&) const = default;
};

constexpr Vec2 ToVector2(Vector2f v) { return {v.X, v.Y}; }
constexpr Vec3 ToVector3(Vector3f v) { return {v.X, v.Y, v.Z}; }
constexpr Vector3f ToVector3f(Vec3 v) { return {v.x, v.y, v.z}; }
std::vector<Vec3> ToVector3Array(std::span<const Vector3f> vectors);

// Between space and the ground plane: (x, y, z) lies above (x, z).
constexpr Vec2 ToVector2(Vec3 v) { return {v.x, v.z}; }
constexpr Vec3 ToVector3(Vec2 v) { return {v.x, 0.0f, v.y}; }

template <glm::length_t N>
using VecN = glm::vec<N, float>;

template <glm::length_t N>
float SqrMagnitude(VecN<N> v) {
  return glm::dot(v, v);
}

template <glm::length_t N>
float Magnitude(VecN<N> v) {
  return std::sqrt(SqrMagnitude(v));
}

template <glm::length_t N>
float Distance(VecN<N> a, VecN<N> b) {
  return Magnitude(b - a);
}

// The zero vector for one too short to have a direction.
template <glm::length_t N>
VecN<N> Normalized(VecN<N> v) {
  const float length = Magnitude(v);
  return length > kEpsilon ? v / length : VecN<N>(0.0f);
}

// What "equal" means for positions and directions; `==` compares exactly.
template <glm::length_t N>
bool NearlyEqual(VecN<N> a, VecN<N> b) {
  return SqrMagnitude(a - b) < kEpsilon * kEpsilon;
}

template <glm::length_t N>
bool IsNearlyZero(VecN<N> v) {
  return NearlyEqual(v, VecN<N>(0.0f));
}

template <glm::length_t N>
VecN<N> LerpUnclamped(VecN<N> from, VecN<N> to, float t) {
  return from + (to - from) * t;
}

template <glm::length_t N>
VecN<N> Lerp(VecN<N> from, VecN<N> to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Never overshoots.
template <glm::length_t N>
VecN<N> MoveTowards(VecN<N> from, VecN<N> to, float maxDistance) {
  const float distance = Distance(from, to);
  return distance <= maxDistance || distance == 0.0f ? to : from + (to - from) / distance * maxDistance;
}

template <glm::length_t N>
VecN<N> ClampMagnitude(VecN<N> v, float maxLength) {
  return SqrMagnitude(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

// From 0 to 180. A zero vector stands at 90 to everything.
template <glm::length_t N>
float Angle(VecN<N> from, VecN<N> to) {
  return std::acos(Clamp(glm::dot(Normalized(from), Normalized(to)), -1.0f, 1.0f)) * kRadToDeg;
}

// From -180 to 180, with the sign of the `AngleAxis` about `axis` that turns `from` to `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
// Turns +z to `forward` and keeps +y as near to `up` as it can. No rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest rotation from one direction to another; between opposites it turns about the vertical where it can.
Quat FromToRotation(Vec3 from, Vec3 to);

float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// (X, Y) is the corner with the least coordinates.
struct Rect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr float XMax() const { return X + Width; }
  constexpr float YMax() const { return Y + Height; }
  constexpr Vec2 Min() const { return {X, Y}; }
  constexpr Vec2 Max() const { return {XMax(), YMax()}; }
  constexpr Vec2 Size() const { return {Width, Height}; }
  constexpr Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

  // The lower edges belong to the rectangle, the upper ones do not.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax();
  }
  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
  }
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

}  // namespace velmor
