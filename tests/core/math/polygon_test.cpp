/*
 * Checks the polygon and intersection helpers on figures small enough to work out by hand, mostly
 * a square from (0, 0) to (10, 10). Many cases sit on a boundary, where points touch, lines
 * coincide or distances tie, because that is where a change to the arithmetic shows first.
 */
#include "core/math/polygon.h"

#include <gtest/gtest.h>

#include "core/math/intersection.h"
#include "support/core/near.h"

namespace velmor {
namespace {

using namespace EngineUtility;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const Polygon kSquare = RectToPolygon({0, 0, 10, 10});

TEST(Polygon, TheUpperEdgeIsInsideAndTheLowerIsNot) {
  const std::pair<Vec2, bool> cases[] = {{{5, 5}, true}, {{15, 5}, false}, {{5, 10}, true}, {{5, 0}, false}};
  for (const auto& [point, inside] : cases) EXPECT_EQ(IsPointInPolygon(kSquare, point), inside) << point.x << point.y;
  EXPECT_FALSE(IsPointInPolygon({}, {}));
  EXPECT_TRUE(IsPolygonInPolygon(kSquare, RectToPolygon({1, 1, 2, 2})));
  // This rectangle reaches from x = 9 to 11, so two of its corners lie outside.
  EXPECT_FALSE(IsPolygonInPolygon(kSquare, RectToPolygon({9, 1, 2, 2})));
}

TEST(Polygon, SnapsToTheFirstNearestEdge) {
  EXPECT_EQ(FindClosestPointOnPolygon(kSquare, {20, 5}), Vec2(10, 5));
  // The centre is 5 away from all four edges, and the tie goes to the first. A point inside is
  // moved to the edge as well.
  EXPECT_EQ(FindClosestPointOnPolygon(kSquare, {5, 5}), Vec2(5, 0));
  EXPECT_EQ(FindClosestPointOnPolygon(kSquare, {-1, 12}), Vec2(0, 10));
  EXPECT_EQ(FindClosestPointOnPolygon(Polygon{Vec2(1, 2)}, {5, 5}), Vec2(1, 2));
  // With no edge to snap to, the point comes back unchanged.
  EXPECT_EQ(FindClosestPointOnPolygon({}, {5, 5}), Vec2(5, 5));
}

TEST(Polygon, ATurnedRectangleLiesAlongItsDirection) {
  // The length 4 runs along the direction, so x goes from 8 to 12, and the width 2 lies across it,
  // so y goes from -1 to 1. The 3 in the position plays no part.
  const Polygon box = MakePolygonWithRotatedRectInfo({10, 3, 0}, 2, 4, kRight);
  EXPECT_THAT(box, ElementsAre(Near(8, 1), Near(12, 1), Near(12, -1), Near(8, -1)));
  EXPECT_FLOAT_EQ(GetPolygonCenterX(box), 10);
  EXPECT_NEAR(GetPolygonMaxY(box), 1, kNearTolerance);
}

TEST(Polygon, DifferenceCutsAtWholeNumbersAndKeepsOnePiece) {
  const auto less = [](const Rect& clip) { return DifferencePolygon(kSquare, std::array{RectToPolygon(clip)}); };
  // The cut at 5.9 falls back to 5.
  EXPECT_THAT(less({5.9f, 0, 10, 10}), UnorderedElementsAreArray(RectToPolygon({0, 0, 5, 10})));
  // Cutting out x = 4 to 6 leaves two strips; four corners mean that just one of them is returned.
  EXPECT_EQ(less({4, -1, 2, 12}).size(), 4u);
  EXPECT_THAT(less({-1, -1, 12, 12}), IsEmpty());
  EXPECT_EQ(DifferencePolygon(kSquare, {}), kSquare);
}

TEST(Intersection, SegmentsMeetWhenTheyTouch) {
  EXPECT_TRUE(IsIntersectionSegment({10, 0}, {0, 10}, {2, 2}, {8, 8}));
  EXPECT_TRUE(IsIntersectionSegment({0, 0}, {1, 0}, {1, 0}, {1, 5}));
  EXPECT_FALSE(IsIntersectionSegment({0, 0}, {1, 0}, {2, 0}, {3, 0}));
  // The second segment ends at (4, 4), short of the crossing at (5, 5).
  EXPECT_FALSE(IsIntersectionSegment({10, 0}, {0, 10}, {2, 2}, {4, 4}));
}

TEST(Intersection, LinesMayBeVerticalOrParallel) {
  // Lines run on beyond the points that define them: y = x and y = 4 - x meet at (2, 2), outside
  // both pairs.
  EXPECT_THAT(GetIntersectPointsOfTwoLines({0, 0}, {1, 1}, {0, 4}, {1, 3}), ElementsAre(Near(2, 2)));
  EXPECT_THAT(GetIntersectPointsOfTwoLines({0, 0}, {1, 1}, {3, 0}, {3, 1}), ElementsAre(Near(3, 3)));
  EXPECT_THAT(GetIntersectPointsOfTwoLines({0, 0}, {1, 1}, {0, 1}, {1, 2}), IsEmpty());
  EXPECT_THAT(GetIntersectPointsOfTwoLines({1, 0}, {1, 1}, {2, 0}, {2, 1}), IsEmpty());
  // For the same vertical line given twice, the two points of the first pair are returned.
  EXPECT_THAT(GetIntersectPointsOfTwoLines({1, 0}, {1, 1}, {1, 5}, {1, 6}), ElementsAre(Near(1, 0), Near(1, 1)));

  // The flag drops (0, 5), which lies behind the starting point.
  EXPECT_THAT(FindIntersectionPointsOfPolygonAndLine(kSquare, {5, 5}, {20, 5}, true), ElementsAre(Near(10, 5)));
  EXPECT_THAT(FindIntersectionPointsOfPolygonAndLine(kSquare, {5, 5}, {20, 5}, false),
              ElementsAre(Near(10, 5), Near(0, 5)));
}

TEST(Intersection, ACircleMeetsALineTwiceOnceOrNever) {
  EXPECT_THAT(GetIntersectPointsOfCircleAndLine({}, 1, {-2, 0}, {2, 0}), ElementsAre(Near(-1, 0), Near(1, 0)));
  EXPECT_THAT(GetIntersectPointsOfCircleAndLine({}, 1, {-2, 1}, {2, 1}), ElementsAre(Near(0, 1)));
  EXPECT_THAT(GetIntersectPointsOfCircleAndLine({}, 1, {-2, 2}, {2, 2}), IsEmpty());
  // The line's direction (3, 4) has length 5, the radius, so the points are the centre minus and
  // plus (3, 4).
  EXPECT_THAT(GetIntersectPointsOfCircleAndLine({1, 2}, 5, {1, 2}, {4, 6}), ElementsAre(Near(-2, -2), Near(4, 6)));
  // Edges count as endless lines here: (13, 0) and (13, 10) touch the circle beyond the square's
  // corners. On x = 10 the offset is 3, so y is 5 plus and minus 4. The edge at x = 0 is 13 away
  // and adds nothing.
  EXPECT_THAT(FindIntersectionPointsOfPolygonAndCircle(kSquare, {13, 5}, 5),
              ElementsAre(Near(13, 0), Near(10, 9), Near(10, 1), Near(13, 10)));
}

}  // namespace
}  // namespace velmor
