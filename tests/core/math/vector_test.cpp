/*
 * Pins down the conventions of the number, vector, rotation, color and wire position helpers with
 * worked values. Angles are in degrees, y points up, and input without a usable direction gives a
 * default value instead of an error. `Near` allows for the rounding that rotations and square
 * roots leave, while `EXPECT_EQ` marks results that must match exactly.
 */
#include "core/math/vector.h"

#include <gtest/gtest.h>

#include "core/math/geometry.h"
#include "core/math/vector3_proto.h"
#include "support/core/near.h"

namespace velmor {
namespace {

using namespace EngineUtility;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Numeric, FloatsBecomeIntegersSafely) {
  EXPECT_EQ(ToInt(-1.9f), -1);
  // 2147483648 is one above `INT32_MAX`. A plain cast of a float outside the integer's range is
  // undefined in C++, so `ToInt` has to clamp first and give NaN a value of its own, 0.
  EXPECT_EQ(ToInt(2147483648.0f), INT32_MAX);
  EXPECT_EQ(ToInt(-1e30f), INT32_MIN);
  EXPECT_EQ(ToInt(kNaN), 0);
  EXPECT_EQ(ToInt<int64_t>(1e19), INT64_MAX);
  EXPECT_EQ(ToInt<uint8_t>(-3.0f), 0);
  // Ties go to the even neighbor: 0.5 becomes 0 and 2.5 becomes 2, while 1.5 becomes 2.
  for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}}) {
    EXPECT_EQ(RoundToInt(value), rounded);
  }
}

TEST(Numeric, SmallHelpers) {
  EXPECT_FALSE(NearlyEqual(1, 1.00001f));
  EXPECT_TRUE(NearlyEqual(1, 1.000001f));
  EXPECT_EQ(CountBits(-1), 32);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  // The product is 2^32, whose low 32 bits are zero; plain signed multiplication would be
  // undefined here.
  EXPECT_EQ(WrappingMultiply(65536, 65536), 0);
}

TEST(Vector, ZeroHasNoDirectionAndFacesAhead) {
  EXPECT_EQ(Normalized(Vec3(0.000009f, 0, 0)), Vec3());
  EXPECT_EQ(LookRotation(Vec3()), Quat());
  EXPECT_EQ(MoveTowards(kUp, kUp, 0), kUp);
  EXPECT_THAT(MoveTowards(Vec2(), Vec2(3, 4), 2.5f), Near(1.5f, 2));
}

TEST(Rotation, TurnsAboutZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, Near(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, Near(-kUp));
  // Right turns to up about z, up to forward about x, and forward back to right about y. Another
  // order of the three turns would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, Near(kRight));
  EXPECT_THAT(FromEuler({90, 90, 0}) * kUp, Near(kRight));
}

TEST(Rotation, EulerAnglesReadBackPositive) {
  EXPECT_THAT(ToEuler(FromEuler({-30, 200, -45})), Near(330, 200, 315));
  EXPECT_THAT(ToEuler(FromEuler({50, 180, 0})), Near(50, 180, 0));
  // With x at 90 the y and z turns share one axis, so only their difference counts: 70 - 30 is
  // read back as y = 40 and z = 0.
  EXPECT_THAT(ToEuler(FromEuler({90, 70, 30})), Near(90, 40, 0));
}

TEST(Rotation, LooksAlongAnyDirection) {
  for (Vec3 direction : {kRight, -kForward, kUp, -kUp, Vec3(1, 2, -3)}) {
    EXPECT_THAT(LookRotation(direction) * kForward, Near(Normalized(direction)));
    EXPECT_THAT(FromToRotation(kUp, direction) * kUp, Near(Normalized(direction)));
    EXPECT_NEAR((LookRotation(direction) * kRight).y, 0, kNearTolerance);
  }
  // Opposite directions leave the turning axis open; this fixes it as the vertical one, so up
  // stays up.
  EXPECT_THAT(FromToRotation(kForward, -kForward) * kUp, Near(kUp));
  // The short way to 270 is backwards, so a step of 30 ends at -30, read back as 330.
  EXPECT_THAT(ToEuler(RotateTowards(Quat(), FromEuler({0, 270, 0}), 30)), Near(0, 330, 0));
  EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90);
}

TEST(Color, ReadsAndWritesHex) {
  EXPECT_EQ(ColorToHex(HexToColor("ff8000 and more")), "FF8000");
  EXPECT_THROW(HexToColor("#FF8000"), std::invalid_argument);
  EXPECT_THROW(HexToColor("FF800"), std::out_of_range);
  // The short form doubles each digit, F80 to FF8800, and needs the `#` that `HexToColor` refuses.
  EXPECT_EQ(ParseColor("#F80"), Color::FromRgb(0xFF8800));
  EXPECT_EQ(ParseColor("#01020380"), Color::FromBytes(1, 2, 3, 128));
  for (const char* text : {"", "#", "F80", "#F800F", "#GG0000"}) EXPECT_EQ(ParseColor(text), std::nullopt) << text;
}

TEST(Geometry, WirePositionsTruncateAndSaturate) {
  // One wire unit is 0.0001: 1.99999 is 19999.9 units and loses its fraction, and -0.9 units
  // become 0.
  EXPECT_EQ(ToVector3Proto({1.99999f, -2.5f, -0.00009f}), (Vector3Proto{19999, -25000, 0}));
  EXPECT_EQ(ToVector3Proto({1e9f, -1e9f, kNaN}), (Vector3Proto{INT32_MAX, INT32_MIN, 0}));
  EXPECT_EQ(ToVector3Engine({12345, 0, -1}), Vec3(12345 * 0.0001f, 0, -0.0001f));
}

TEST(Geometry, IgnoresHeight) {
  // Without height the distance is that of a 3-4-5 triangle, and a range of exactly 5 still
  // includes it.
  EXPECT_TRUE(IsInRange({0, 5, 0}, {3, -7, 4}, 5));
  EXPECT_FALSE(IsInRange({0, 5, 0}, {3, -7, 4}, 4.99f));
  EXPECT_THAT(GetDirection(Vec3(0, 5, 0), Vec3(3, -7, 4)), Near(0.6f, 0, 0.8f));
  EXPECT_EQ(GetDirection(Vec3(), kUp), Vec3());
  EXPECT_EQ(GetDirectionX(Vec3(), kForward), -kRight);
  EXPECT_THAT(GetRotatedVector3({1, 2, 0}, 90), Near(0, 2, -1));
  EXPECT_TRUE(IsInArea({1, 1, 9}, {}, 2, 2));
  EXPECT_FALSE(IsInArea({1.0001f, 0, 0}, {}, 2, 2));
}

TEST(Geometry, AnArcStopsOneStepShort) {
  // The points lie at i/11 of the way for i from 0 to 10, so the target itself is missing, yet the
  // height is already back at 0 on the last one.
  const auto arc = GetWaypoints({}, kRight, 1);
  ASSERT_EQ(arc.size(), 11u);
  EXPECT_EQ(arc.front(), Vec3());
  EXPECT_THAT(arc[5], Near(5.0f / 11, 0.5f, 0));
  EXPECT_THAT(arc.back(), Near(10.0f / 11, 0, 0));

  EXPECT_THAT(GetWaypoints({}, {1, 2, 0}, 1).front(), Near(0, 2, 0));
  // With no distance along x only the starting point is left, at the target's height, even though
  // z differs by 5.
  EXPECT_THAT(GetWaypoints({}, {0, 2, 5}, 1), testing::ElementsAre(Near(0, 2, 0)));
  EXPECT_LT(GetWaypoints({}, {1e9f, 0, 0}, 1).size(), 200'000u);
}

}  // namespace
}  // namespace velmor
