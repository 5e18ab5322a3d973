/*
 * Compares vectors by the distance between them rather than component by component, and prints
 * their components when a match fails.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ostream>

#include "core/math/vector.h"

namespace glm {

// Stands in glm's own namespace because GoogleTest finds PrintTo by argument-dependent lookup.
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  *out << fmt::format("({})", fmt::join(&v[0], &v[0] + N, ", "));
}

}  // namespace glm

namespace velmor {

// Matches a vector close to the given one: `EXPECT_THAT(unit.Position, Near(1, 0, 2))`.
MATCHER_P2(Within, tolerance, expected, "") { return Distance(arg, expected) <= tolerance; }

inline constexpr float kNearTolerance = 0.001f;

inline auto Near(float x, float y) { return Within(kNearTolerance, Vec2(x, y)); }
inline auto Near(float x, float y, float z) { return Within(kNearTolerance, Vec3(x, y, z)); }
inline auto Near(Vec3 expected) { return Within(kNearTolerance, expected); }

}  // namespace velmor
