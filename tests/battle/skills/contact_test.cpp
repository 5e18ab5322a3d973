/*
 * Checks overlaps and nearest points of spheres, boxes and an upright capsule against values
 * worked out by hand and, for turned boxes, against slower sampling. Shapes that just touch count
 * as overlapping, and box sizes are full lengths, not halves.
 */
#include "battle/skills/attack_objects/contact.h"

#include <gtest/gtest.h>

#include <random>

#include "support/core/near.h"

namespace velmor {
namespace {

const Capsule kUnit{.Center = {0, 1, 0}, .Radius = 0.5f, .Height = 2};

TEST(Contact, ASphereMeetsTheSideAndTheCapsOfACapsule) {
  // The limit is the sum of the radii, 1 + 0.5 = 1.5, measured from the capsule's spine, which
  // runs from y = 0.5 to 1.5.
  EXPECT_TRUE(Overlaps(SphereShape{{1.5f, 1.2f, 0}, 1}, kUnit));
  EXPECT_FALSE(Overlaps(SphereShape{{1.51f, 1.2f, 0}, 1}, kUnit));
  EXPECT_TRUE(Overlaps(SphereShape{{0, 3, 0}, 1}, kUnit));
  EXPECT_FALSE(Overlaps(SphereShape{{1.2f, 2.7f, 0}, 1}, kUnit)) << "a cylinder would be hit here";
}

TEST(Contact, ATurnedBoxAgreesWithSamplingTheCapsulesSpine) {
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  const auto vector = [&](float low, float high) {
    return Vec3{between(low, high), between(low, high), between(low, high)};
  };

  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    // Braces evaluate their parts from left to right, so the seed gives the same boxes on each run
    // with the same library.
    const OrientedBox box{vector(-2, 2), vector(0.1f, 3), FromEuler(vector(0, 360))};
    float nearest = INFINITY;
    for (int step = 0; step <= 100; ++step) {
      const Vec3 point(0, 0.5f + static_cast<float>(step) / 100, 0);
      nearest = std::min(nearest, Distance(point, ClosestPoint(box, point)));
    }
    // Samples lie 0.01 apart on the spine, so the sampled distance is at most 0.005 too long.
    // Boxes that close to the limit could be judged either way and are left out.
    if (std::abs(nearest - kUnit.Radius) < 0.01f) continue;
    ASSERT_EQ(Overlaps(box, kUnit), nearest < kUnit.Radius) << "box " << i;
    hits += nearest < kUnit.Radius;
  }
  // Both answers must turn up often, or agreement would prove little.
  EXPECT_GT(hits, 300);
  EXPECT_LT(hits, 1700);
}

TEST(Contact, BoxesAreApartWhenAnyAxisSeparatesThem) {
  const OrientedBox ground{{0, -0.5f, 0}, {100, 1, 100}};
  const Quat onItsEdge = FromEuler({0, 0, 45});
  // The ground's top is at y = 0, and a unit cube on its edge reaches down by half its diagonal,
  // about 0.707.
  EXPECT_TRUE(Overlaps(OrientedBox{{0, 0.7f, 0}, Vec3(1), onItsEdge}, ground));
  EXPECT_FALSE(Overlaps(OrientedBox{{0, 0.72f, 0}, Vec3(1), onItsEdge}, ground));

  // Two crossed bars, edge over edge: no face tells them apart.
  const OrientedBox lower{{}, {10, 1, 1}, FromEuler({45, 0, 0})};
  // Each edge reaches about 0.707 towards the other bar, so they part at 1.414. Only the axis
  // across both edges shows the gap.
  EXPECT_TRUE(Overlaps(OrientedBox{{0, 1.4f, 0}, {1, 1, 10}, onItsEdge}, lower));
  EXPECT_FALSE(Overlaps(OrientedBox{{0, 1.43f, 0}, {1, 1, 10}, onItsEdge}, lower));
}

TEST(Contact, TheNearestPointIsOnTheSurfaceOrThePointItself) {
  EXPECT_THAT(ClosestPoint(SphereShape{{1, 0, 0}, 2}, {6, 0, 0}), Near(3, 0, 0));
  EXPECT_THAT(ClosestPoint(SphereShape{{1, 0, 0}, 2}, {2, 0, 0}), Near(2, 0, 0));
  // Turned to look right, the length of 6 lies along x, so the box spans 3 to either side there
  // and 0.5 along z.
  const OrientedBox alongX{{}, {1, 1, 6}, LookRotation(kRight)};
  EXPECT_THAT(ClosestPoint(alongX, {9, 0, 9}), Near(3, 0, 0.5f));
  EXPECT_THAT(ClosestPointOnBounds(alongX, {-9, 9, 0}), Near(-3, 0.5f, 0));
}

}  // namespace
}  // namespace velmor
