#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/simulation/movement/move_system.h"
#include "battle/simulation/movement/walk_states.h"
#include "core/math/geometry.h"
#include "support/battle/staged_battle.h"
#include "support/core/near.h"

namespace velmor {
namespace {

using namespace staged;

class MovementTest : public BattleTest {
 protected:
  UnitObject& Walker(float x, float z = 5) { return Battle().Spawn(Left(), kWalker, x, z); }

  static bool Dash(UnitObject& unit, Vec3 way, float seconds) {
    return unit.MoveSystem->TryChangeState(MoveStateType::Action,
                                           {.Destination = unit.Position + way, .DurationSeconds = seconds});
  }
};

TEST_F(MovementTest, FollowsTheNearerLaneKeepingItsPlaceAcrossIt) {
  const UnitObject& upper = Walker(-12, 6);
  const UnitObject& lower = Walker(-12, -9);
  Battle().RunSeconds(8);
  EXPECT_THAT(upper.Position, Near(12, 0, 6));
  EXPECT_NEAR(lower.Position.z, -7, 0.2f);
  EXPECT_THAT(upper.PredictedPosition(), Near(12.3f, 0, 6));
}

TEST_F(MovementTest, TurnsTheShortWayTwelveDegreesAStep) {
  UnitObject& tower = *Left().GuardTowers[0];
  // It may not attack, and has a target in reach besides: nothing turns it back to the front.
  tower.CanAttack = false;
  tower.CurrentTarget = &Battle().Spawn(Right(), kDummy, tower.Position.x + 1, tower.Position.z);
  tower.LookAtFowardSmoothly({-1, 0, 0.1f});
  Battle().Run(5);
  EXPECT_THAT(tower.Facing, Near(0.5f, 0, 0.866f));
  Battle().Run(10);
  EXPECT_EQ(tower.Facing, tower.EndFoward);
}

// Only one free to attack, that began nothing and has no target in reach, faces the front again. One that may not
// attack yet, or is asleep, keeps the facing it was given.
TEST_F(MovementTest, OnlyATowerOrASummonerFreeToAttackFacesTheFrontAgain) {
  constexpr Vec3 kGiven{0, 0, 1};
  for (UnitObject* unit : {Left().GuardTowers[0], static_cast<UnitObject*>(Left().Summoner)}) {
    // Asleep last, since the sleep outlasts the step.
    for (const auto& [canAttack, isAsleep, facesFront] :
         {std::tuple{true, false, true}, {false, false, false}, {true, true, false}}) {
      SCOPED_TRACE(fmt::format("may attack {}, asleep {}", canAttack, isAsleep));
      unit->CanAttack = canAttack;
      if (isAsleep) Battle().ApplyCrowdControl(*unit, "Sleep", 5);
      ASSERT_EQ(unit->HasCc(CrowdControlType::Sleep), isAsleep);
      unit->LookAtDirection(kGiven);
      Battle().Run(1);
      EXPECT_EQ(unit->Facing, facesFront ? unit->TeamForward : kGiven);
    }
  }
}

// Nothing turns a summoner back to the front before it may attack, so a turn it is given runs to its end.
TEST_F(MovementTest, ASummonerThatMayNotAttackYetTurnsAllTheWay) {
  UnitObject& summoner = *Left().Summoner;
  ASSERT_FALSE(summoner.CanAttack);
  const Vec3 start = summoner.Facing;
  summoner.LookAtFowardSmoothly(EngineUtility::GetRotatedVector3(start, 200));
  // The short way round is 160 degrees the other way: thirteen steps of 12, and a last one of 4.
  Battle().Run(7);
  EXPECT_THAT(summoner.Facing, Near(EngineUtility::GetRotatedVector3(start, -84)));
  Battle().Run(6);
  EXPECT_THAT(summoner.Facing, Near(EngineUtility::GetRotatedVector3(start, -156)));
  Battle().Run(1);
  EXPECT_EQ(summoner.Facing, summoner.EndFoward);
  Battle().Run(10);
  EXPECT_THAT(summoner.Facing, Near(EngineUtility::GetRotatedVector3(start, -160)));
}

TEST_F(MovementTest, SteersAroundNeighbours) {
  UnitObject& unit = Walker(0, 0);
  unit.Radius = 1;
  UnitObject& neighbour = Walker(0, 1);
  const auto avoid = [&](Vec3 position) { return neighbour.Position = position, GetAvoidVector(unit, kRight, 2); };
  EXPECT_THAT(avoid({0, 0, 1}), Near(0, 0, -2));
  EXPECT_THAT(avoid({1, 0, 0}), Near(-1.732f, 0, -1));
  EXPECT_THAT(avoid({-1, 0, -0.1f}), Near(0, 0, 2));
  EXPECT_THAT(avoid({2, 0, 0}), Near(0, 0, 0));
}

TEST_F(MovementTest, EveryDashEnds) {
  for (const auto& [distance, seconds, steps] :
       {std::tuple{4.0f, 0.5f, 16}, {0.0f, 0.5f, 1}, {0.0f, 0.0f, 1}, {4.0f, 0.0f, 1}}) {
    UnitObject& dummy = Battle().Spawn(Left(), kDummy, -10);
    Dash(dummy, kRight * distance, seconds);
    Battle().Run(steps + 1);
    EXPECT_THAT(dummy.Position, Near(-10 + distance, 0, 5));
    EXPECT_NE(dummy.MoveSystem->StateType(), MoveStateType::Action);
    dummy.OnDespawn(true, 0);
  }
  UnitObject& teleported = Battle().Spawn(Left(), kDummy, -10);
  Dash(teleported, kRight * 4.0f, 0.5f);
  teleported.Place({0, 0, -5});
  Battle().RunSeconds(1);
  EXPECT_THAT(teleported.Position, Near(0, 0, -5));
}

// A correction toward where the deciding client saw the unit goes at 2 a second whatever the unit's own speed, and is
// placed on its point once a step would reach it.
TEST_F(MovementTest, ACorrectionGoesAtTwoASecondAndEndsOnItsPoint) {
  for (const auto& [distance, steps, travelled] :
       {std::tuple{0.05f, 1, 0.05f}, {0.07f, 1, 2 * kFixedStep}, {0.07f, 2, 0.07f}}) {
    SCOPED_TRACE(fmt::format("{} away, after {} steps", distance, steps));
    UnitObject& dummy = Battle().Spawn(Left(), kDummy, -10);
    ASSERT_EQ(dummy.GetStatusValue(StatusType::MoveSpeed), 0);
    dummy.MoveSystem->TryChangeState(MoveStateType::ReviseAction, {.Destination = dummy.Position + kRight * distance});
    Battle().Run(steps);
    EXPECT_NEAR(dummy.Position.x, -10 + travelled, 1e-5f);
    dummy.OnDespawn(true, 0);
  }
}

TEST_F(MovementTest, AKnockBackFliesStopsAtTheEdgeAndGivesWayToNothing) {
  UnitObject& unit = Walker(28, 9);
  Battle().ApplyCrowdControl(unit, "Airborne", 2, R"("MoveHeight": 2, "MoveDistance": 5, "MoveDurationSeconds": 1,)");
  EXPECT_THAT(unit.Facing, Near(-1, 0, 0));
  Battle().Run(15);
  EXPECT_THAT(unit.Position, Near(29, 2, 9));
  EXPECT_FALSE(Dash(unit, kRight, 1));
  Battle().Run(30);
  EXPECT_THAT(unit.Position, Near(30, 0, 9));
}

TEST_F(MovementTest, AFlightEndsWithTheUnit) {
  UnitChampion& knight = Battle().SpawnChampion(Left(), kKnightUnit, -10);
  Battle().ApplyCrowdControl(knight, "Airborne", 2, R"("MoveHeight": 2, "MoveDistance": 5, "MoveDurationSeconds": 1,)");
  Battle().Run(10);
  knight.OnDespawn(true, 0);
  Battle().SpawnChampion(Left(), kKnightUnit, -10, -5);
  Battle().Run(10);
  EXPECT_THAT(knight.Position, Near(-9, 0, -5));
}

TEST_F(MovementTest, AChargeTakesOverWhenTheFearEnds) {
  UnitObject& unit = Walker(-5);
  Battle().ApplyCrowdControl(unit, "Charged", 2, R"("MoveSpeedFactor": 1,)");
  Battle().ApplyCrowdControl(unit, "Feared", 1, R"("MoveSpeedFactor": -0.5,)");
  for (float x : {-6.5f, -0.5f, 2.5f}) {
    Battle().RunSeconds(1);
    EXPECT_NEAR(unit.Position.x, x, 0.3f);
  }
}

TEST_F(MovementTest, ARetreatEndsBehindAnAllyOrBehindTheTowers) {
  const auto retreatFrom = [&](float z) {
    UnitObject& unit = Walker(0, z);
    Battle().ApplyCrowdControl(unit, "Retreat", 60, R"("MinimumRetreatDistance": 3,)");
    Battle().RunUntil([&] { return !unit.HasCc(CrowdControlType::Retreat); });
    return unit.Position.x;
  };
  Battle().Spawn(Left(), kDummy, -8, 8);
  EXPECT_NEAR(retreatFrom(5), -9.5f, 0.3f);
  EXPECT_NEAR(retreatFrom(-6.5f), -21.5f, 0.3f);
}

}  // namespace
}  // namespace velmor
