/*
 * Runs whole actions in a staged battle and checks them by action state, cooldown tickers and hit
 * points lost. Small JSON builders describe the behaviours, Act or a cast starts them, and Run
 * moves the clock one tick per step, thirty ticks to a second. Where several sources could hurt
 * the same target, the expected sum tells which of them landed.
 */
#include "skill_test.h"

namespace velmor {
namespace {

using enum SkillActionType;

std::string Lasting(float seconds) { return Behaviour("LifeTime", fmt::format(R"("DurationSeconds": {})", seconds)); }

std::string DamageAfter(float seconds, int amount) {
  return Behaviour("Damage",
                   fmt::format(R"("DelaySeconds": {}, "DamageDescription": {{"BaseDamage": {}}})", seconds, amount));
}

using Skills = SkillTest;

TEST_F(Skills, AnActionLastsAsLongAsItsLifeTime) {
  UnitObject& actor = Ally();
  // A delayed damage does not hold the actor by itself: with no LifeTime behaviour it is not in
  // action, even while the damage is still to come.
  Act(DamageAfter(2, 1), {.Actor = &actor});
  EXPECT_FALSE(actor.SkillSystem->InAction());

  // Double attack speed cuts one second from 30 ticks to 15, so the action still runs after 14
  // steps and is over after one more. EndFoward is normalized before the comparison, so only its
  // heading is checked.
  Act(Lasting(1), {.Actor = &actor, .Direction = {0, 0, 0.1f}, .AttackSpeedMultiplier = 2});
  EXPECT_EQ(actor.SkillSystem->LifeEndTick, Battle().Clock.GameControlTick + 15);
  EXPECT_THAT(Normalized(actor.EndFoward), Near(0, 0, 1));
  Run(14);
  EXPECT_EQ(actor.State, BasicStateType::Action);
  Run(1);
  EXPECT_FALSE(actor.SkillSystem->InAction());
}

TEST_F(Skills, AnEqualOrHigherActionCancelsTheRunningOneAndALowerIsDropped) {
  UnitObject& actor = Ally();
  UnitObject& enemy = Enemy();
  // The damage comes at tick 15 of a 30-tick action, so an action cancelled before then deals
  // nothing.
  const auto act = [&](SkillActionType type, int damage) {
    Act(Lasting(1) + "," + DamageAfter(0.5f, damage), {.Actor = &actor, .Targets = {&enemy}, .SkillActionType = type});
  };
  act(Passive, 1);
  act(Passive, 10);
  EXPECT_TRUE(actor.SkillSystem->IsPendingAction);
  Run(1);
  EXPECT_FALSE(actor.SkillSystem->IsPendingAction);
  // Default ranks below Passive and is dropped while the second action runs. The final 10
  // therefore excludes both the cancelled 1 and the dropped 100.
  act(Default, 100);
  Run(60);
  EXPECT_EQ(Lost(enemy), 10);
}

TEST_F(Skills, ARespawnForgetsTheOldActionWithoutEndingTheNewOne) {
  UnitObject& actor = Ally();
  Act(Lasting(0.5f), {.Actor = &actor});
  actor.SkillSystem->Reset();
  Act(Lasting(2), {.Actor = &actor});
  // 45 ticks lie past the first action's end at 15 and before the second's at 60, so a leftover
  // end from the first would show here.
  Run(45);
  EXPECT_TRUE(actor.SkillSystem->InAction());
}

TEST_F(Skills, ACancelEndsEveryRunningSpellAndNoLaterOne) {
  Content.SetSkillFile(staged::kBlast, staged::AreaSkill(Lasting(2) + "," + DamageAfter(1, 10)));
  UnitObject& enemy = Enemy();
  const auto cast = [&] { Battle().Cast(Left(), staged::kBlast, enemy.Position); };
  cast();
  cast();
  Left().Team->Actions.CancelCurrentAction();
  Run(2);
  cast();
  cast();
  Run(90);
  // Each spell deals 10 after 30 ticks. The first two are cancelled before that, so 20 means that
  // both later casts survived.
  EXPECT_EQ(Lost(enemy), 20);
}

TEST_F(Skills, EachEventFiresItsOwnPassive) {
  // The cooldown of 100 keeps a passive from firing twice within the test. Damages of 1, 2, 4 and
  // 8 add up to a different sum for each set of passives that fired.
  const auto passive = [](int id, std::string_view event, int damage) {
    return fmt::format(R"("{0}": {{"Id": {0}, "Name": "{1}", "CoolTime": 100,
        "TargetingSpecForTrigger": {{"Range": {{}}}}, "TargetingSpecForSkillEffect": {{"Range": {{}}}},
        "SkillTrigger": {{"TriggerEventType": "{1}", "TargetDescription": {{"ObjectType": "Summoner", "Side": "Enemy"}}}},
        "ActionDescription": {2}}})",
                       id, event, Action(staged::Damage(damage)));
  };
  Content.SetSkillFile(staged::kWalker, fmt::format(R"({{"PassiveDescMap": {{{}, {}, {}, {}}}}})",
                                                    passive(1, "Update", 1), passive(2, "DamageByDefaultAttack", 2),
                                                    passive(3, "KillTarget", 4), passive(4, "Dead", 8)));
  UnitObject& unit = Ally(-10, 5, staged::kWalker);
  UnitObject& enemy = Enemy(3, -5);
  const auto lostSoon = [&] {
    Run(10);
    return Lost(*Right().Summoner);
  };
  EXPECT_EQ(lostSoon(), 1);
  Act(staged::Damage(1), {.Actor = &enemy, .Targets = {&unit}, .SkillActionType = Default});
  EXPECT_EQ(lostSoon(), 3);
  // A dummy has 1000 hit points, so this blow kills it and adds the 4 of KillTarget: 1 + 2 + 4 =
  // 7.
  Battle().Apply(staged::Damage(1000), unit, {&enemy});
  EXPECT_EQ(lostSoon(), 7);
  // The Dead passive must fire even for a silenced unit, which brings the sum to 15.
  Battle().ApplyCrowdControl(unit, "Silenced", 5);
  Battle().Kill(unit);
  EXPECT_EQ(lostSoon(), 15);
}

TEST_F(Skills, ASkillMayBeChosenWithinItsWindowsAndNearTheEndOfItsCoolTime) {
  UnitObject& unit = Ally();
  SkillDescription skill;
  skill.Name = "Test";
  const auto mayChoose = [&](TriggerEventType event = TriggerEventType::None) {
    return unit.SkillSystem->CheckExecuteSkill(&skill, Passive, event);
  };
  EXPECT_FALSE(mayChoose(TriggerEventType::Update)) << "the trigger finds nobody";

  // Both hit point limits are inclusive: of 1000, 500 and 200 pass while 501 fails. The time
  // window opens after 30 ticks, hence the first refusal and the 31 steps.
  skill.SkillTrigger = {.MinHp = 0.2f, .MaxHp = 0.5f, .MinTime = 1, .MaxTime = 3};
  unit.Hp = 500;
  EXPECT_FALSE(mayChoose());
  Run(31);
  EXPECT_TRUE(mayChoose());
  unit.Hp = 501;
  EXPECT_FALSE(mayChoose());
  unit.Hp = 200;

  // Four ticks left are too many, but three are few enough for the skill to be chosen ahead of
  // time.
  unit.SkillSystem->StartActionCoolTime("Test", 4);
  EXPECT_FALSE(mayChoose());
  Run(1);
  EXPECT_TRUE(mayChoose());
  // The clock now stands at 31 + 1 + 60 = 92 ticks, past the 90 of MaxTime.
  Run(60);
  EXPECT_FALSE(mayChoose());
}

TEST_F(Skills, CoolTimesMovePauseAndFollowTheSpeeds) {
  UnitChampion& knight = Battle().SpawnChampion(Left(), staged::kKnightUnit, -18);
  SkillSystem& skills = *knight.SkillSystem;
  skills.StartActionCoolTime("Test", 20);
  Run(50);
  // The value is added to the progress rather than replacing it: the finished cooldown falls from
  // 1 to 0.5, which leaves 10 of 20 ticks.
  skills.SetActionCoolTimeProgress("Test", -0.5f);
  EXPECT_EQ(skills.GetActionTicker("Test")->RemainTick(), 10);
  skills.Pause();
  Run(10);
  skills.Resume();
  EXPECT_EQ(skills.GetCoolTimeProgress("Test"), 0.5f);
  // Progress stops at zero, so no more than the full 20 ticks can remain.
  skills.SetActionCoolTimeProgress("Test", -2);
  EXPECT_EQ(skills.GetActionTicker("Test")->RemainTick(), 20);

  skills.StartActionCoolTime("Active", 300);
  // Half of 300 ticks is 5 seconds. The buff doubles the charge speed, so 2.5 seconds remain while
  // the progress stays at one half.
  skills.SetActionCoolTimeProgress("Active", 0.5f);
  skills.StartActionCoolTime(kDefaultAttackActionName, 30);
  Battle().Apply(Behaviour("Buff", R"("MaximumStackCount": 1, "DurationSeconds": 9, "StatusChangeDatas":
      [{"Type": "SkillChargeSpeed", "Value": 1}, {"Type": "AttackSpeed", "Value": 1}])"),
                 knight, {&knight});
  EXPECT_NEAR(skills.RemainActionCoolTime("Active"), 2.5f, 0.05f);
  EXPECT_NEAR(skills.GetCoolTimeProgress("Active"), 0.5f, 0.01f);
  EXPECT_EQ(skills.GetActionTicker(kDefaultAttackActionName)->RemainTick(), 15);
}

}  // namespace
}  // namespace velmor
