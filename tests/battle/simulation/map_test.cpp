/*
 * Checks the geometry of the battle map and the obstacles on it. The map tests use a MapManager
 * alone, either on the staged map or on a small one whose numbers are easy to follow by hand, and
 * ask it where a clamped point, a blocked move, a spawn or a marching unit ends up. Broken
 * descriptions are sent through JSON to see that parsing refuses them. The field tests run a
 * battle, because the list of obstacles changes as structures spawn, fall and leave.
 */
#include <gmock/gmock.h>

#include "battle/simulation/map/map_manager.h"
#include "battle/skills/targeting/targeting_spec.h"
#include "core/records/json_helper.h"
#include "support/battle/staged_battle.h"
#include "support/core/near.h"

namespace velmor {
namespace {

// From x = -10 to 10 and z = -5 to 5, with a wall from x = 0 to 4 and z = -1 to 1.
MapManager SmallMap() {
  // Starts from the complete staged map and replaces two areas, so the rest of the description
  // stays valid.
  MapDescription map = staged::Map();
  map.WholeBattleArea = {{-10, -5}, {10, 5}};
  map.InvalidSpawnAreas[0].Area = {{0, -1}, {4, 1}};
  return MapManager(map);
}

TEST(MapTest, ClampsIntoTheBattleAreaAlongTheLineFromItsCentre) {
  const MapManager map = SmallMap();
  // A point outside is scaled towards the centre, not clamped on each axis: x = 20 is twice the
  // half width of 10, so z = 5 is halved to 2.5 as well. The height becomes 0 too, while a point
  // already inside keeps its own.
  const std::pair<Vec3, Vec3> cases[] = {{{20, 3, 5}, {10, 0, 2.5f}},
                                         {{2, 0, 10}, {1, 0, 5}},
                                         {{-20, 0, -5}, {-10, 0, -2.5f}},
                                         {{0, 0, -10}, {0, 0, -5}},
                                         {{1, 2, 0.5f}, {1, 2, 0.5f}}};
  for (const auto& [position, expected] : cases)
    EXPECT_THAT(map.GetNearestPositionInWholeBattleArea(map.WholeBattleArea, position, false, TeamSide::PlayerLeft),
                Near(expected));
  // With the flag set the wall counts as well: the point is 0.5 below the wall's upper edge and 1
  // from its left one, so it leaves through the upper.
  EXPECT_THAT(map.GetNearestPositionInWholeBattleArea(map.WholeBattleArea, {1, 2, 0.5f}, true, TeamSide::PlayerLeft),
              Near(1, 0, 1));

  const TargetingSpecForSkillEffect box{.Range =
                                            TargetingRange{.RangeType = AttackObjectType::Box, .BoxSize = {2, 0, 6}}};
  // Half of the box is added on every side, with its length along x: 6 / 2 = 3 makes x start at
  // -13 and the width 20 + 6 = 26, and 2 / 2 = 1 makes z start at -6 and the height 10 + 2 = 12.
  EXPECT_EQ(map.MakeWholeBattleAreaPlusRange(box), (Rect{-13, -6, 26, 12}));
}

TEST(MapTest, AMoveStopsAtTheWallOrComesOutBehindIt) {
  const MapManager map = SmallMap();
  // The target lies nearer the side where the move enters the wall, so it stops there: x = 4 is
  // two thirds of the way, which gives z = 0.333.
  EXPECT_THAT(map.GetContectPosition({6, 0, 0}, {3, 0, 0.5f}), Near(4, 0, 0.333f));
  // This target is nearer the far side, so the line is carried on beyond it to x = 0, 6 / 5 of the
  // way, where z is 0.6.
  EXPECT_THAT(map.GetContectPosition({6, 0, 0}, {1, 0, 0.5f}), Near(0, 0, 0.6f));
  EXPECT_THAT(map.GetContectPosition({2, 0, 3}, {2.5f, 0, 0.5f}), Near(2.4f, 0, 1));
  EXPECT_THAT(map.GetContectPosition({8, 0, 0}, {12, 0, 2}), Near(10, 0, 1));
  // Nearly along the upper edge, and out through it.
  EXPECT_THAT(map.GetContectPosition({9, 0, 4.99f}, {9.9f, 0, 5.001f}), Near(9.818f, 0, 5));
  // Out through the upper edge towards a point that faces the right one: it stops on the right one's line.
  EXPECT_THAT(map.GetContectPosition({-9, 0, 4.9f}, {10.5f, 0, 5.2f}), Near(10, 0, 5.1923f));

  // Leaves by the closest edge: 0.5 to the right one against 0.8 to the upper. From the exact
  // centre the upper and lower edges are equally near, and the lower one is taken.
  EXPECT_THAT(map.GetNearestPositionForMoveSkill({}, {3.5f, 0, 0.2f}), Near(4, 0, 0.2f));
  EXPECT_THAT(map.GetNearestPositionForMoveSkill({}, {2.2f, 0, 0.9f}), Near(2.2f, 0, 1));
  EXPECT_THAT(map.GetNearestPositionForMoveSkill({}, {2, 0, 0}), Near(2, 0, -1));
  // Too near the centre to have a direction: it goes the same way.
  EXPECT_THAT(map.GetNearestPositionForMoveSkill({}, {2.000005f, 0, 0}), Near(2.000005f, 0, -1));
}

TEST(MapTest, SpawnsStayInTheSidesAreaAndOutOfTheWall) {
  MapManager map(staged::Map());
  EXPECT_THAT(map.FindClosestPointInPolygon({1, 0, 0.5f}, true, TeamSide::PlayerLeft), Near(-3, 0, 0.5f));
  // In its first stage the left side's area ends at x = -3, which moved the point above. Once
  // fully extended, only the wall still moves it, to z = 1.
  map.ExtendSpwanableArea(TeamSide::PlayerLeft, ExtendAreaIndex::FullExtend);
  EXPECT_THAT(map.FindClosestPointInPolygon({1, 0, 0.5f}, true, TeamSide::PlayerLeft), Near(1, 0, 1));
  EXPECT_THAT(map.FindClosestPointInPolygon({1, 2, 0.5f}, false, TeamSide::PlayerLeft), Near(1, 2, 0.5f));

  // The outline drawn for the player runs at x = -2.5, half a unit beyond the limit that spawns
  // are held to.
  const auto outOfBounds = MakeInvalidSpawnAreaIndicator(map.Description, TeamSide::PlayerLeft, ExtendAreaIndex::Base);
  EXPECT_THAT(outOfBounds, testing::AllOf(testing::SizeIs(8), testing::Contains(Near(-2.5f, 10))));
}

TEST(MapTest, UnitsHeadForTheNearestRallyPointClearlyAheadOrElseTheNearestEnd) {
  // Rally points at x = -15, 0 and 15 in both lanes, z = 5 and -5; ends at x = -27 and 27.
  const MapManager map(staged::Map());
  // In the first case -15 is behind and 0 is 14 ahead, so 0 is taken, in the upper lane because z
  // is 4. In the fourth, -15 is only 1 ahead, and with no other point further left the unit heads
  // for the end.
  const std::tuple<Vec3, Vec3, Vec3> cases[] = {
      {kRight, {-14, 0, 4}, {0, 0, 5}},
      // Exactly 3 ahead is not far enough.
      {kRight, {-3, 0, 4}, {15, 0, 5}},
      // Equally near in both lanes, whatever the height: the first listed.
      {-kRight, {-7.5f, 3, 0}, {-15, 0, 5}},
      {-kRight, {-14, 0, -4}, {-27, 0, 0}},
      // Past the end, which is then behind.
      {kRight, {28, 0, 0}, {27, 0, 0}},
  };
  for (const auto& [forward, position, expected] : cases)
    EXPECT_THAT(map.GetNextRallyPoint(forward, position).Position, Near(expected)) << position.x;

  // The offset points from the rally point towards the unit and is cut to the radius: 6 away
  // becomes 4, 3 away stays 3.
  const RallyPoint point{.Position = {0, 0, 10}, .Radius = 4};
  EXPECT_THAT(point.GetRallyPointOffset({0, 0, 16}), Near(0, 0, 4));
  EXPECT_THAT(point.GetRallyPointOffset({0, 0, 7}), Near(0, 0, -3));
  EXPECT_THAT(point.GetRallyPointOffset({0, 0, 3}), Near(0, 0, -4));
}

TEST(MapTest, ABrokenMapIsRefusedByName) {
  const std::pair<std::function<void(MapDescription&)>, std::string> faults[] = {
      {[](auto& map) { map.InvalidSpawnAreas.clear(); }, "InvalidSpawnAreas"},
      {[](auto& map) { map.EndRallyPoints.clear(); }, "EndRallyPoints"},
      {[](auto& map) { map.RightSpawnablePolygons.erase(ExtendAreaIndex::Down); },
       "PlayerRight has no spawnable area at stage Down"},
      {[](auto& map) { map.InvalidSpawnAreas[0].Area = map.WholeBattleArea; }, "at stage Base"},
      {[](auto& map) { map.EnvironmentObjects.push_back({static_cast<EnvironmentObject::Kind>(7)}); },
       "EnvironmentObjects holds an obstacle of Type 7"},
  };
  for (const auto& [fault, problem] : faults) {
    MapDescription map = staged::Map();
    fault(map);
    // The fault goes through JSON and back, so it is the parser that must notice it, and its
    // message must name both the map and the problem.
    EXPECT_THAT([&] { MapDescription::Parse("Swamp", JsonHelper::SerializeObject(map)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("Swamp"), testing::HasSubstr(problem))));
  }
}

using FieldTest = BattleTest;

TEST_F(FieldTest, FindsTheEnabledObstacleStrictlyContainingAPointAndItsPush) {
  using enum EnvironmentObject::Kind;
  // The way box lies wholly inside the boundary, so a point in both shows which of them is found
  // first.
  Options.Map.EnvironmentObjects = {{Boundary, {0, 0, 0}, {10, 1, 10}, kRight}, {Way, {0, 0, 0}, {2, 1, 2}}};
  UnitObject& unit = Battle().Spawn(Left(), staged::kWalker, -10);
  FieldObjects& field = Battle().Field;
  const Vec3 inside{-0.5f, 0, 0.5f};
  // The point is 0.5 from both the left and the upper edge. Heading right, it is pushed out
  // sideways through the upper one.
  EXPECT_THAT(field.GetColliderContainingPoint(inside, unit)->GetPushDirection(inside, kRight), Near(0, 0, 1));
  // On an edge is outside.
  EXPECT_EQ(field.GetColliderContainingPoint({1, 0, 0.5f}, unit)->Type, Boundary);
  EXPECT_EQ(field.GetColliderContainingPoint({-0.5f, 0, -5}, unit), nullptr);
  unit.IsIgnoreWayColliderUnit = true;
  EXPECT_EQ(field.GetColliderContainingPoint(inside, unit)->Type, Boundary);
  unit.IsIgnoreWayColliderUnit = false;

  // A way box that is not enabled is passed over, and a second listing outlives one removal.
  EnvironmentObject fallen{Way, {-1, 0, 0}, {4, 1, 4}};
  fallen.Enable = false;
  // Put in front and large enough to contain the point, so it would be found first if its Enable
  // flag were not looked at.
  field.WayColliders.insert(field.WayColliders.begin(), &fallen);
  EXPECT_EQ(field.GetColliderContainingPoint(inside, unit), &Battle().Map.Description.EnvironmentObjects[1]);
  field.Add(fallen);
  field.Remove(fallen);
  EXPECT_EQ(std::ranges::count(field.WayColliders, &fallen), 1);
  // The list holds the address of a local, so the last listing must go before the test body ends.
  field.Remove(fallen);
}

TEST_F(FieldTest, AStructureIsInTheWayUntilItFallsAndListedUntilItLeaves) {
  const FieldObjects& field = Battle().Field;
  auto& tower = static_cast<UnitStructure&>(*Left().GuardTowers[0]);
  EXPECT_EQ(field.BuildingColliders.size(), 6u);
  // A square of side 1 around the tower at (-20, 5). The order of the corners is checked too, from
  // the lower left one upwards and round.
  EXPECT_THAT(tower.Footprint.RectPolygon(),
              testing::ElementsAre(Near(-20.5f, 4.5f), Near(-20.5f, 5.5f), Near(-19.5f, 5.5f), Near(-19.5f, 4.5f)));

  Battle().Kill(tower);
  // Falling clears the flag at once, but the listing stays until the despawn, so being listed does
  // not mean being in the way.
  EXPECT_FALSE(tower.Footprint.Enable);
  EXPECT_EQ(field.BuildingColliders.size(), 6u);
  ASSERT_TRUE(Battle().RunUntil([&] { return tower.IsDespawned(); }));
  EXPECT_EQ(field.BuildingColliders.size(), 5u);
  EXPECT_EQ(std::ranges::count(field.BuildingColliders, &tower.Footprint), 0);

  Battle().Spawn(Right(), staged::kHut, 5);
  EXPECT_EQ(field.BuildingColliders.size(), 6u);
}

}  // namespace
}  // namespace velmor
