/*
 * Checks the rules beneath the gestures directly, with touches and positions made by hand and no
 * battle screen. The first tests feed a controller one frame of touches and compare the calls it
 * makes, written down as a short string. The others give the aiming functions a skill and a wanted
 * point or direction, and check where the aim ends up or whom it catches. Two of these need staged
 * content and a battle for its area or its units.
 */
#include <gtest/gtest.h>

#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/targeting/target_filters.h"
#include "battle_ui/input/input_controller.h"
#include "battle_ui/input/skill_aiming.h"
#include "engine/input/input.h"
#include "support/battle/staged_battle.h"
#include "support/core/near.h"

namespace velmor {
namespace {

// Writes each call as its kind and the number of its finger.
struct RecordingController : InputController {
  std::string Calls;

  // The x position doubles as the finger's number, so a press by the first finger reads "v1 ".
  void Record(char kind, Vec2 position) { Calls += kind + std::to_string(ToInt(position.x)) + ' '; }
  void OnInputPressed(Vec2 position) override { Record('v', position); }
  void OnInputPressing(Vec2 position) override { Record('-', position); }
  void OnInputReleased(Vec2 position) override { Record('^', position); }
};

TEST(InputController, ASecondFingerPressesOrLiftsOnlyTogetherWithTheFirst) {
  using enum TouchPhase;
  // A second finger that begins beside a moving first one is told as continuing, and one that
  // lifts beside a resting one is not told at all. Of three that begin together the third is
  // dropped.
  const std::vector<std::pair<std::vector<TouchPhase>, std::string>> cases{
      {{}, ""},
      {{Canceled}, "-1 "},
      {{Moved, Began}, "-1 -2 "},
      {{Began, Began, Began}, "v1 v2 "},
      {{Stationary, Ended}, "-1 "},
      {{Ended, Moved}, "^1 -2 "},
  };
  for (const auto& [phases, calls] : cases) {
    std::vector<Touch> touches;
    for (const TouchPhase phase : phases) touches.push_back({.Position = {touches.size() + 1, 0}, .Phase = phase});
    RecordingController controller;
    // Fingers 1 and 2 stand at x = 1 and x = 2 with y = 0, so both are inside, the second right on
    // the edge.
    controller.UserInputAreaTopRight = {2, 0};
    controller.UpdateInput(touches);
    EXPECT_EQ(controller.Calls, calls);
  }
}

// A touch that begins outside the rectangle is not lost: it goes on as a continuing touch. The edges are inside.
TEST(InputController, ATouchThatBeginsOutsideTheRectangleOnlyContinues) {
  using enum TouchPhase;
  // In "--1 " the first dash is the kind of call and the second the minus sign of x = -1.
  const std::vector<std::pair<Vec2, std::string>> cases{
      {{3, 1}, "-3 "}, {{2, 3}, "-2 "}, {{-1, 1}, "--1 "}, {{1, -1}, "-1 "}, {{2, 2}, "v2 "}, {{0, 0}, "v0 "},
  };
  for (const auto& [position, calls] : cases) {
    RecordingController controller;
    controller.UserInputAreaTopRight = {2, 2};
    const std::vector<Touch> touches{{.Position = position, .Phase = Began}};
    controller.UpdateInput(touches);
    EXPECT_EQ(controller.Calls, calls) << position.x << ", " << position.y;
  }
}

TEST(SkillAiming, TheAngleLimitKeepsTheAimOnTheFingersSideForEitherTeam) {
  SkillDescription skill;
  // The whole effect has to fit within the trigger's angle, which leaves the aim (120 - 30) / 2 =
  // 45 degrees to either side. A point straight to the side at distance √2 therefore turns to (1,
  // 0, 1) and keeps its distance, while (4, 0, 1), at about 14 degrees, stays as it is.
  skill.TargetingSpecForTrigger->Range->SphereAngle = 120;
  skill.TargetingSpecForSkillEffect->Range->SphereAngle = 30;
  for (const float forward : {1.0f, -1.0f}) {
    for (const float side : {1.0f, -1.0f}) {
      const auto limit = [&](Vec3 to) { return GetLimitedInputPositionToAngle(skill, {}, to, {forward, 0, 0}); };
      EXPECT_THAT(limit({4 * forward, 0, side}), Near(4 * forward, 0, side));
      EXPECT_THAT(limit({0, 0, std::sqrt(2.0f) * side}), Near(forward, 0, side));
    }
  }
}

TEST(SkillAiming, ASpellIsKeptInTheBattleAreaGrownByItsRangeIfItHasOne) {
  staged::Content content;
  const StagedBattle battle;
  SkillDescription spell;
  spell.CastPositionType = CastPositionType::WholeBattleAreaPlusRange;
  spell.TargetingSpecForSkillEffect->Range = TargetingRange{.RangeType = AttackObjectType::Sphere, .SphereRadius = 2};
  // Lies past the area's edge at x = 30. With the radius of 2 the point is pulled back to 32, and
  // without an effect range to 30.
  const Vec3 beyond{40, 0, 0};
  EXPECT_THAT(GetNearestValidPosition(spell, battle.Left(), beyond, false), Near(32, 0, 0));
  spell.TargetingSpecForSkillEffect.reset();
  EXPECT_THAT(GetNearestValidPosition(spell, battle.Left(), beyond, false), Near(30, 0, 0));
}

// The box is turned the way the finger aims from the champion, even for an area centred on the champion itself, where
// the way from the champion to the area is none.
TEST(SkillAiming, AnActiveSkillsBoxTurnsTheWayItIsAimed) {
  staged::Content content;
  StagedBattle battle;
  battle.Start();
  UnitChampion& actor = battle.SpawnChampion(battle.Left(), staged::kKnightUnit, -10, 0);
  // Stands 4 units from the actor along x. A box 10 long and 1 wide reaches it when aimed along x
  // and misses it when aimed along z.
  UnitObject& ahead = battle.Spawn(battle.Right(), staged::kDummy, -6, 0);
  auto box = std::make_shared<TargetFilterInBoxFromPosition>();
  box->Width = 1;
  box->Height = 10;
  SkillDescription skill;
  skill.TargetDescForTargeting =
      TargetDescription{.ObjectType = UnitObjectTypeFlag::All, .Side = TargetSideTypeFlag::Enemy, .Filters = {box}};
  TargetingSpecForSkillEffect& effect = *skill.TargetingSpecForSkillEffect;
  effect.Range = TargetingRange{.RangeType = AttackObjectType::Box, .BasePositionType = BasePositionType::Actor};
  effect.Offsets = {Vec3(0)};

  const auto aimed = [&](Vec3 way) {
    return GetChampionActiveSkillTargets(skill, actor, actor.Position + way).at(0) == UnitList{&ahead};
  };
  EXPECT_TRUE(aimed({5, 0, 0}));
  EXPECT_FALSE(aimed({0, 0, 5}));
  // The skill shares this filter through its pointer, so the turn must not be written into it, or
  // one aim would carry over into the next.
  EXPECT_EQ(box->Direction, Vec3(0));
}

}  // namespace
}  // namespace velmor
