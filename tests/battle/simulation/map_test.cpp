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
  MapDescription map = staged::Map();
  map.WholeBattleArea = {{-10, -5}, {10, 5}};
  map.InvalidSpawnAreas[0].Area = {{0, -1}, {4, 1}};
  return MapManager(map);
}

TEST(MapTest, ClampsIntoTheBattleAreaAlongTheLineFromItsCentre) {
  const MapManager map = SmallMap();
  const std::pair<Vec3, Vec3> cases[] = {{{20, 3, 5}, {10, 0, 2.5f}},
                                         {{2, 0, 10}, {1, 0, 5}},
                                         {{-20, 0, -5}, {-10, 0, -2.5f}},
                                         {{0, 0, -10}, {0, 0, -5}},
                                         {{1, 2, 0.5f}, {1, 2, 0.5f}}};
  for (const auto& [position, expected] : cases)
    EXPECT_THAT(map.GetNearestPositionInWholeBattleArea(position), Near(expected));
  EXPECT_THAT(map.GetNearestPositionInWholeBattleArea(map.WholeBattleArea, {1, 2, 0.5f}, true), Near(1, 0, 1));

  const TargetingSpecForSkillEffect box{.Range =
                                            TargetingRange{.RangeType = AttackObjectType::Box, .BoxSize = {2, 0, 6}}};
  EXPECT_EQ(map.MakeWholeBattleAreaPlusRange(box), (Rect{-13, -6, 26, 12}));
}

TEST(MapTest, AMoveStopsAtTheWallOrComesOutBehindIt) {
  const MapManager map = SmallMap();
  EXPECT_THAT(map.GetContectPosition({6, 0, 0}, {3, 0, 0.5f}), Near(4, 0, 0.333f));
  EXPECT_THAT(map.GetContectPosition({6, 0, 0}, {1, 0, 0.5f}), Near(0, 0, 0.6f));
  EXPECT_THAT(map.GetContectPosition({2, 0, 3}, {2.5f, 0, 0.5f}), Near(2.4f, 0, 1));
  EXPECT_THAT(map.GetContectPosition({8, 0, 0}, {12, 0, 2}), Near(10, 0, 1));
  // Nearly along the upper edge, and out through the right one.
  EXPECT_THAT(map.GetContectPosition({9, 0, 4.99f}, {9.9f, 0, 5.001f}), Near(9.818f, 0, 5));

  EXPECT_THAT(map.GetNearestPositionForMoveSkill({}, {3.5f, 0, 0.2f}), Near(4, 0, 0.2f));
  EXPECT_THAT(map.GetNearestPositionForMoveSkill({}, {2.2f, 0, 0.9f}), Near(2.2f, 0, 1));
  EXPECT_THAT(map.GetNearestPositionForMoveSkill({}, {2, 0, 0}), Near(2, 0, -1));
}

TEST(MapTest, SpawnsStayInTheSidesAreaAndOutOfTheWall) {
  MapManager map(staged::Map());
  EXPECT_THAT(map.FindClosestPointInPolygon({1, 0, 0.5f}, true, TeamSide::PlayerLeft), Near(-3, 0, 0.5f));
  map.ExtendSpwanableArea(TeamSide::PlayerLeft, ExtendAreaIndex::FullExtend);
  EXPECT_THAT(map.FindClosestPointInPolygon({1, 0, 0.5f}, true, TeamSide::PlayerLeft), Near(1, 0, 1));
  EXPECT_THAT(map.FindClosestPointInPolygon({1, 2, 0.5f}, false, TeamSide::PlayerLeft), Near(1, 2, 0.5f));

  const auto outOfBounds = MakeInvalidSpawnAreaIndicator(map.Description, TeamSide::PlayerLeft, ExtendAreaIndex::Base);
  EXPECT_THAT(outOfBounds, testing::AllOf(testing::SizeIs(8), testing::Contains(Near(-2.5f, 10))));
}

TEST(MapTest, ABrokenMapIsRefusedByName) {
  const std::pair<std::function<void(MapDescription&)>, std::string> faults[] = {
      {[](auto& map) { map.InvalidSpawnAreas.clear(); }, "InvalidSpawnAreas"},
      {[](auto& map) { map.EndRallyPoints.clear(); }, "EndRallyPoints"},
      {[](auto& map) { map.RightSpawnablePolygons.erase(ExtendAreaIndex::Down); },
       "PlayerRight has no spawnable area at stage Down"},
      {[](auto& map) { map.InvalidSpawnAreas[0].Area = map.WholeBattleArea; }, "at stage Base"},
  };
  for (const auto& [fault, problem] : faults) {
    MapDescription map = staged::Map();
    fault(map);
    EXPECT_THAT([&] { MapDescription::Parse("Swamp", JsonHelper::SerializeObject(map)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("Swamp"), testing::HasSubstr(problem))));
  }
}

using FieldTest = BattleTest;

TEST_F(FieldTest, FindsTheObstacleAtAPointAndItsPush) {
  using enum EnvironmentObject::Kind;
  Options.Map.EnvironmentObjects = {{Boundary, {0, 0, 0}, {10, 1, 10}, kRight}, {Way, {0, 0, 0}, {2, 1, 2}}};
  UnitObject& unit = Battle().Spawn(Left(), staged::kWalker, -10);
  const FieldObjects& field = Battle().Field;
  const Vec3 inside{-0.5f, 0, 0.5f};
  EXPECT_THAT(field.GetColliderContainingPoint(inside, unit)->GetPushDirection(inside, kRight), Near(0, 0, 1));
  EXPECT_EQ(field.GetColliderContainingPoint({5, 0, 0}, unit), nullptr);
  unit.IsIgnoreWayColliderUnit = true;
  EXPECT_EQ(field.GetColliderContainingPoint(inside, unit)->Type, Boundary);

  Battle().Kill(*Left().GuardTowers[0]);
  EXPECT_EQ(field.BuildingColliders().size(), 5u);
}

}  // namespace
}  // namespace velmor
