/*
 * Launches attack objects of different shapes and movements and checks whom they hit, how often,
 * and when they end. Each test writes its object as a piece of JSON, which the fixture wraps in a
 * behaviour and runs as a skill of one actor. The battle is then stepped until no object is left,
 * and the hit points lost are compared. Losses add up over a test, so later launches expect
 * running totals. Effects shown on the way are read from the view's list of lines.
 */
#include "skill_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// The actor stands at (-10, 0, 5) and shoots along the lane, at a height of 1. A hit deals 100.
class AttackObjects : public SkillTest {
 protected:
  void SetUp() override { actor = &Ally(-10); }

  // Two places take text: `more` goes into the behaviour and has to end with a comma if it is not
  // empty, while `object` closes the inner description and must not. The side comes from the field
  // `sides`, which a test sets before launching, and objects other than minions are filtered out.
  void Launch(std::string_view object, std::string_view more = {}, UnitList targets = {}, Vec3 position = {}) {
    Act(Behaviour("SpawnAttackObject", fmt::format(R"({} "BehaviourDescsOnCollision": [{}], "AttackObjectDesc": {{
            "BasePositionType": "Actor", "BaseDirectionType": "TeamForward", "Offset": [0, 1, 0], {}}})",
                                                   more, staged::Damage(100), object)),
        {.Actor = actor,
         .Targets = std::move(targets),
         .Position = position,
         .TargetSideTypeFlag = sides,
         .TargetObjectTypeFlag = UnitObjectTypeFlag::MinionAll});
  }

  // At speed 15 and 30 steps a second the arrow covers half a unit per step, and it lives for 60
  // steps. `more` stands first in the text and so needs a closing comma.
  static std::string Arrow(std::string_view moveType, std::string_view more = {}, std::string_view shape = "Box") {
    return fmt::format(R"({} "AttackObjectType": "{}", "BoxSize": [0.5, 0.5, 1], "BaseMoveType": "{}", "MoveSpeed": 15,
                          "DurationSeconds": 2)",
                       more, shape, moveType);
  }

  // The second number of a place is its z, the position across the lane.
  UnitList Enemies(std::initializer_list<Vec2> places) {
    UnitList units;
    for (const Vec2& place : places) units.push_back(&Enemy(place.x, place.y));
    return units;
  }

  static std::vector<int> Losses(const UnitList& units) {
    std::vector<int> losses;
    for (const UnitObject* unit : units) losses.push_back(Lost(*unit));
    return losses;
  }

  const auto& Objects() { return Battle().AttackObjects->Objects(); }
  // There is no limit on the steps, so whatever is launched must end by itself. The count is 0 if
  // nothing was launched.
  int StepsUntilAllEnd() {
    int steps = 0;
    for (; !Objects().empty(); ++steps) Run(1);
    return steps;
  }

  static constexpr std::string_view kDetermined = R"("UseDeterminedTargets": true,)";
  // Leaves the line "show End" in the view when the object's ending behaviours run, which tells an
  // end of that kind from an object that was refused.
  static constexpr std::string_view kMarksItsEnd = R"("BehaviourDescsOnDestroyed":
      [{"$type": "BehaviourDescEffect", "EffectDescriptions": [{"Path": "End"}]}],)";
  UnitObject* actor = nullptr;
  TargetSideTypeFlag sides = TargetSideTypeFlag::Enemy;
};

TEST_F(AttackObjects, ABoxHitsEachUnitOnceUpToItsLimit) {
  // The last unit stands 1 to the side and the box passes it by. Without a limit the arrow flies
  // its full 60 steps through the others. With a limit of 2 it ends at the second unit, 6 away,
  // which takes about 12 steps.
  const UnitList line = Enemies({{-7, 5}, {-4, 5}, {-1, 5}, {-4, 6}});
  Launch(Arrow("Direction"));
  EXPECT_EQ(StepsUntilAllEnd(), 60);
  EXPECT_THAT(Losses(line), ElementsAre(100, 100, 100, 0));
  Launch(Arrow("Direction", R"("DestroyAfterNTimesCollision": 2,)"));
  EXPECT_LT(StepsUntilAllEnd(), 15);
  EXPECT_THAT(Losses(line), ElementsAre(200, 200, 100, 0));
}

TEST_F(AttackObjects, TheSkillsSidesAndTheSectorDecideWhoIsHit) {
  // The sector reaches 45 degrees to each side of the lane. The ally lies at about 27 degrees and
  // is inside, the unit at (-9, 7) at about 63 and is outside. The hut is inside too but is no
  // minion.
  const UnitList units{&Enemy(-8, 5), &Ally(-8, 6), &Enemy(-9, 7), &Enemy(-8, 4, staged::kHut)};
  const std::pair<TargetSideTypeFlag, std::vector<int>> cases[] = {{TargetSideTypeFlag::Enemy, {100, 0, 0, 0}},
                                                                   {TargetSideTypeFlag::Ally, {100, 100, 0, 0}},
                                                                   {TargetSideTypeFlag::All, {200, 200, 0, 0}}};
  for (const auto& [side, totals] : cases) {
    sides = side;
    Launch(R"("AttackObjectType": "Sphere", "SphereRadius": 3, "SphereAngle": 90)");
    StepsUntilAllEnd();
    EXPECT_EQ(Losses(units), totals);
  }
}

// The pause of 0.4 seconds is 12 steps, and the second unit is hit after it although both are in
// reach from the start. The object lives for 36 steps in all, where its 0.5 seconds alone would be
// 15.
TEST_F(AttackObjects, APauseAfterEachHitStretchesItsLife) {
  const UnitList crowd = Enemies({{-9, 5}, {-9, 6}});
  Launch(R"("AttackObjectType": "Sphere", "SphereRadius": 3, "DurationSeconds": 0.5, "DestroyAfterNTimesCollision": 3,
            "CollisionDelayTime": 0.4)");
  Run(12);
  EXPECT_THAT(Losses(crowd), ElementsAre(100, 0));
  EXPECT_EQ(StepsUntilAllEnd(), 24);
  EXPECT_THAT(Losses(crowd), ElementsAre(100, 100));
}

TEST_F(AttackObjects, AHomingShotPassesOthersOutlivesItsArcherAndEndsWithItsTarget) {
  const UnitList units = Enemies({{-7, 5}, {0, 5}});
  const std::string homing = Arrow("Target", R"("DestroyAfterNTimesCollision": 1,)");
  Launch(homing, kDetermined, {units[1]});
  Battle().Kill(*actor);
  // The shot follows its target to the other lane, after the death of the actor that fired it.
  units[1]->Place({0, 0, -5});
  StepsUntilAllEnd();
  EXPECT_THAT(Losses(units), ElementsAre(0, 100));

  actor = &Ally(-10);
  Launch(homing, kDetermined, {units[1]});
  Battle().Kill(*units[1]);
  // Aimed at a unit that is already dead, this launch adds no object. The one that is counted was
  // fired while the target lived, and it ends two steps later.
  Launch(homing, kDetermined, {units[1]});
  EXPECT_EQ(Objects().size(), 1u);
  EXPECT_EQ(StepsUntilAllEnd(), 2);
}

// Power grows by half of the first hit each time: 100, 150, 200, where compounding would make the
// last 225. The unit that died is skipped and does not count as a step in the growth.
TEST_F(AttackObjects, AChainVisitsItsTargetsInOrderWithGrowingPower) {
  const UnitList units = Enemies({{-7, 5}, {-7, 8}, {-4, 2}, {-2, 5}});
  Launch(Arrow("Target", R"("ChainPowerRate": 1.5, "CollisionDelayTime": 0.1,)", "Chain"), kDetermined, units);
  Battle().Kill(*units[1]);
  EXPECT_LT(StepsUntilAllEnd(), 60);
  EXPECT_THAT(Losses(units), ElementsAre(100, 0, 150, 200));
}

TEST_F(AttackObjects, AChainWithoutItsTargetsEndsAtItsFirstHit) {
  const UnitList line = Enemies({{-7, 5}, {-4, 5}});
  // Units are handed over, but without "UseDeterminedTargets" the chain does not go on to them. It
  // stops at the first unit it meets, and its ending behaviours still run.
  Launch(Arrow("Direction", {}, "Chain"), kMarksItsEnd, line);
  EXPECT_LT(StepsUntilAllEnd(), 15);
  EXPECT_THAT(Losses(line), ElementsAre(100, 0));
  EXPECT_THAT(View.Lines, testing::Contains("show End"));
}

TEST_F(AttackObjects, AnArcClearsUnitsAndComesDownOnTheGround) {
  const UnitList below = Enemies({{-5, 5}});
  const std::string lob = Arrow("Position", R"("WaypointHeightMax": 5, "CollisionTargetType": "MapOnly",
      "DestroyAfterNTimesCollision": 1, "EffectPathOnSpawn": "Rock", "EffectPathOnDespawn": "Dust",)");
  Launch(lob, kMarksItsEnd, {}, {0, 0, 5});
  float top = 0;
  // The height is read before each step, while the object is sure to exist.
  for (; !Objects().empty(); Run(1)) top = std::max(top, Objects()[0]->Position().y);
  EXPECT_GT(top, 3);
  EXPECT_THAT(View.Lines, ElementsAre("fly Rock", "show End", "flash Dust"));
  EXPECT_THAT(View.Effects[0].Position, Within(1.5f, Vec3(0, 0, 5)));
  EXPECT_EQ(View.Effects[0].Position.y, 0);
  EXPECT_EQ(Lost(*below[0]), 0);

  // With start and destination in one place there is no path to bend into an arc, and the object
  // must still come to an end.
  Launch(lob, kMarksItsEnd, {}, actor->Position);
  EXPECT_LT(StepsUntilAllEnd(), 5) << "an arc over no distance falls straight down";
}

TEST_F(AttackObjects, OneIsLaunchedForEachTargetOffsetOrRepetition) {
  // Notes where the objects are right after the launch and then lets them run out, so that the
  // next launch is counted by itself.
  const auto places = [&] {
    std::vector<Vec3> result;
    for (const auto& object : Objects()) result.push_back(object->Position());
    StepsUntilAllEnd();
    return result;
  };
  constexpr std::string_view kBall = R"("AttackObjectType": "Sphere", "RepeatedSpawnOffset": [0, 0, 2])";
  Launch(kBall, R"("RepeatCount": 3,)");
  EXPECT_THAT(places(), ElementsAre(Near(-10, 1, 5), Near(-8, 1, 5), Near(-6, 1, 5)));
  // An offset of 3 forward and 1 to the right turns into (-7, 0, 4), because this team faces along
  // x. These offsets replace the object's own, hence the height of 0. The second object has no
  // entry in the list and starts at the actor.
  Launch(kBall, R"("IsSyncWithRangeCount": true, "RangeCountOfSkillEffect": 2, "OffsetsOfSkillEffect": [[1, 0, 3]],)");
  EXPECT_THAT(places(), ElementsAre(Near(-7, 0, 4), Near(-10, 0, 5)));

  const UnitList units = Enemies({{-5, 5}, {-5, 8}});
  Launch(Arrow("Target"), R"("IsSyncTargetsCount": true, "UseDeterminedTargets": true,)", units);
  EXPECT_EQ(places().size(), 2u);
  EXPECT_THAT(Losses(units), ElementsAre(100, 100));
}

TEST_F(AttackObjects, AChargeIgnoresOnlyHitsOfItsCategory) {
  UnitObject& enemy = Enemy(-9);
  Battle().Apply(
      Behaviour("Buff", R"("Category": "IgnoreSkill", "Amount": 1, "MaximumStackCount": 1, "DurationSeconds": 9)"),
      enemy, {&enemy});
  // The default attack leaves the charge alone and costs 100. The first ignorable hit uses the
  // charge up and costs nothing, and the next one lands again.
  for (const auto& [category, total] :
       {std::pair("DefaultAttack", 100), {"IgnorableSkill", 100}, {"IgnorableSkill", 200}}) {
    Launch(R"("AttackObjectType": "Sphere", "SphereRadius": 2)",
           fmt::format(R"("HitDesc": {{"HitCategory": "{}"}},)", category));
    StepsUntilAllEnd();
    EXPECT_EQ(Lost(enemy), total);
  }
  EXPECT_EQ(actor->CurrentDefaultHitTarget, &enemy);
}

// Only one of a kind that does not exist is refused before it is given an id; the others use theirs up.
TEST_F(AttackObjects, OneThatMakesNoSenseIsLoggedAndNotLaunched) {
  const UnitList targets = Enemies({{0, 5}});
  const std::tuple<std::string, std::string_view, int> cases[] = {
      {R"("MoveSpeed": 1)", "Invalid AttackObject Type Found.", 1},
      {Arrow("Target"), "Move Target is empty", 3},
      {Arrow("None", R"("WaypointHeightMax": 1,)"), "Invalid Waypont", 5},
  };
  // A valid launch after each refusal shows the next free id. The first refusal takes none, so the
  // valid object gets 1. The second uses up 2 and the third 4, which leaves 3 and 5.
  for (const auto& [object, error, nextId] : cases) {
    ExpectError(error);
    Launch(object, kMarksItsEnd, targets);
    EXPECT_TRUE(Objects().empty() && View.Lines.empty()) << error;
    Launch(R"("AttackObjectType": "Sphere", "SphereRadius": 2)");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects().front()->Id, nextId) << error;
    StepsUntilAllEnd();
    View.Lines.clear();
  }
}

}  // namespace
}  // namespace velmor
