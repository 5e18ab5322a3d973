#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

// Scalar arithmetic that has to come out the same on both clients of a battle. A plain cast of an out-of-range float
// is undefined, so every float becomes an integer through `ToInt` or one of the rounding functions built on it.
namespace velmor {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kEpsilon = 0.00001f;

// One step of the battle. It is the float just below 1/30, so that a second divides into 30 ticks and not 29.
inline constexpr float kFixedStep = 0.033333331f;

// Truncates toward zero. Saturates at the limits of the type, and gives 0 for a value that is not a number.
template <std::integral Int = int, std::floating_point Float>
constexpr Int ToInt(Float value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value >= static_cast<Float>(Limits::max())) return Limits::max();
  if (value <= static_cast<Float>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
template <std::floating_point Float>
Float RoundHalfEven(Float value) {
  return std::nearbyint(value);
}

template <std::integral Int = int, std::floating_point Float>
Int RoundToInt(Float value) {
  return ToInt<Int>(RoundHalfEven(value));
}
template <std::integral Int = int, std::floating_point Float>
Int FloorToInt(Float value) {
  return ToInt<Int>(std::floor(value));
}
template <std::integral Int = int, std::floating_point Float>
Int CeilToInt(Float value) {
  return ToInt<Int>(std::ceil(value));
}

// Two's-complement arithmetic for values from outside, where an overflow must wrap rather than be undefined.
template <std::signed_integral Int>
constexpr Int WrappingAdd(Int a, std::type_identity_t<Int> b) {
  return static_cast<Int>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
template <std::signed_integral Int>
constexpr Int WrappingMultiply(Int a, std::type_identity_t<Int> b) {
  return static_cast<Int>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Unlike std::clamp this is defined for min > max, which table data can ask for: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr bool NearlyEqual(float a, float b, float epsilon = kEpsilon) { return a - b < epsilon && b - a < epsilon; }

// 1 for zero.
constexpr float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxDelta) {
  return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

// Wraps into 0 to `length`.
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
// Runs from 0 to `length` and back.
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2.0f) - length); }

// The shortest turn between two angles in degrees, from -180 to 180.
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

// A negative number counts the set bits of its two's complement.
template <std::integral Int>
constexpr int CountBits(Int value) {
  return std::popcount(static_cast<std::make_unsigned_t<Int>>(value));
}

// The value of a flags enumeration with every bit set.
template <class Flags>
  requires std::is_enum_v<Flags>
constexpr Flags GetAllEnumFlag() {
  return static_cast<Flags>(static_cast<std::underlying_type_t<Flags>>(-1));
}

}  // namespace velmor
