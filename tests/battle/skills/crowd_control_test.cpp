/*
 * Puts crowd controls on staged units and checks what the units may still do, where they end up
 * and what the view records. Apply hands a kind, a length in seconds and extra members to the
 * battle, and Run lets the ticks pass, 30 to a second. What a type permits comes from the table
 * that CrowdControlState holds for the whole process, so a test that loads another table must put
 * the usual one back. CcState combines the controls running on a unit and equals a
 * default-constructed state once none is left.
 */
#include "skill_test.h"

#include "core/io/file.h"
#include "support/core/content_folders.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using Type = CrowdControlType;

class CrowdControl : public SkillTest {
 protected:
  // Extra members must end with a comma, as they do in the calls here. The actor is the unit that
  // a throw, taunt or aim refers to.
  void Apply(UnitObject& unit, std::string_view kind, float seconds = 2, std::string_view more = {},
             UnitObject* actor = nullptr) {
    Battle().ApplyCrowdControl(unit, kind, seconds, more, actor);
  }
};

// What each type leaves of a unit that walks forward, and of one that stands beside its enemy.
struct Restriction {
  std::string_view Kind;
  // The sign of the walk along x: 1 for forward, -1 for driven back, 0 for staying within 1 of the
  // start.
  int Advance;
  bool Attacks;
  bool Casts;
};

class Restrictions : public CrowdControl, public testing::WithParamInterface<Restriction> {};

TEST_P(Restrictions, HoldForTheDurationAndNoLonger) {
  const auto [kind, advance, attacks, casts] = GetParam();
  UnitObject& walker = Ally(0, -5, staged::kWalker);
  UnitObject& soldier = Ally(0, 5, staged::kSoldier);
  UnitObject& dummy = Enemy(1);
  const std::string_view more = kind == "Retreat" ? R"("MinimumRetreatDistance": 15,)" : "";
  Apply(walker, kind, 1, more);
  Apply(soldier, kind, 1, more);
  // One second is 30 ticks, so the checks below fall on the last tick that the control must still
  // hold.
  Run(29);
  EXPECT_EQ((walker.Position.x > 1) - (walker.Position.x < -1), advance) << walker.Position.x;
  EXPECT_EQ(Lost(dummy) > 0, attacks);
  EXPECT_EQ(soldier.SkillSystem->CanExecuteSkill(SkillActionType::Passive, TriggerEventType::Update), casts);

  Run(2);
  EXPECT_TRUE(walker.CcState() == CrowdControlState());
  const float x = walker.Position.x;
  Run(30);
  EXPECT_GT(walker.Position.x, x + 1);
}

// The values follow the order of Restriction: Silenced, for example, leaves walking and attacking
// alone and stops casting. Kind is also the name of the test, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, Restrictions,
                         testing::Values(Restriction{"Pause", 0, false, false}, Restriction{"Frozen", 0, false, false},
                                         Restriction{"Stoned", 0, false, false}, Restriction{"Stun", 0, false, false},
                                         Restriction{"Sleep", 0, false, false}, Restriction{"Silenced", 1, true, false},
                                         Restriction{"Feared", -1, false, false},
                                         Restriction{"Charged", 1, false, false},
                                         Restriction{"Retreat", -1, false, true},
                                         Restriction{"Confuesd", -1, false, true}, Restriction{"Siege", 1, false, true},
                                         Restriction{"Hidden", 1, true, true}),
                         [](const auto& info) { return std::string(info.param.Kind); });

TEST_F(CrowdControl, ThrowsCarryTheUnitTheirWayAndStunIt) {
  // The actor stands at x = -5, the victim at x = 5 and z = 5. A knock back by 2 lands at 7 and
  // its reverse at 3, the other line lies towards z = 3, and a grab sets the victim down 2 in
  // front of the actor, at -3. TargetTeamBackward overrides the reverse kind's own direction,
  // which gives 7 again.
  const std::tuple<std::string_view, std::string_view, Vec3> cases[] = {
      {"KnockBackAirborne", "", {7, 0, 5}},
      {"ReverseKnockBackAirborne", "", {3, 0, 5}},
      {"Airborne", R"("MoveDirectionType": "ToOtherLine",)", {5, 0, 3}},
      {"ReverseKnockBackAirborne", R"("MoveDirectionType": "TargetTeamBackward",)", {7, 0, 5}},
      {"GrabAirborne", "", {-3, 0, 5}},
  };
  UnitObject& actor = Ally(-5);
  for (const auto& [kind, more, landing] : cases) {
    SCOPED_TRACE(kind);
    UnitObject& victim = Enemy(5);
    const std::string members =
        fmt::format(R"({} "MoveDistance": 2, "MoveHeight": 1, "MoveDurationSeconds": 0.5,)", more);
    Apply(victim, kind, 1, members, &actor);
    // This throw arrives in mid-air and must not change the landing point, which its distance of 9
    // would move far away.
    Apply(victim, "Airborne", 1, R"("MoveDistance": 9, "MoveDurationSeconds": 0.5,)", &actor);
    // Tick 7 is near the middle of the 15 tick flight. Tick 22 is after the landing but still
    // within the stun of 30 ticks.
    Run(7);
    EXPECT_GT(victim.Position.y, 0.3f);
    Run(15);
    EXPECT_THAT(victim.Position, Within(0.05f, landing));
    EXPECT_TRUE(victim.HasCc(Type::Stun));
    victim.OnDespawn(true, 0);
  }
  UnitObject& hut = Enemy(5, -5, staged::kHut);
  Apply(hut, "Stun");
  EXPECT_FALSE(hut.HasCc(Type::Stun));
}

TEST_F(CrowdControl, OneThatTheTableHasNoRowForIsRefused) {
  UnitObject& unit = Ally();
  // Load replaces the whole table, which leaves Stun without a row.
  CrowdControlState::Load(R"([{"Type": "Pause"}])");
  ExpectError("The crowd control Stun has no rule and is refused.");
  Apply(unit, "Stun");
  // Without this, later tests in the same process would find Stun and other types refused too.
  CrowdControlState::Load(ReadFileText(SourceFolder() / "content/tables" / CrowdControlState::kFileName).value());
  EXPECT_FALSE(unit.HasCc(Type::Stun));
  EXPECT_TRUE(unit.IsSelfMovable());
}

TEST_F(CrowdControl, ProtectionsBlunt) {
  // A hit of 5000 meets 1000 hit points. The first two kinds let nothing through, the two immortal
  // ones stop at 1, and Hidden gives no protection.
  const std::pair<std::string_view, int> cases[] = {
      {"Invincible", 1000}, {"UnTargetable", 1000}, {"Immortal", 1}, {"NoneShaderChangeImmortal", 1}, {"Hidden", 0}};
  UnitObject& actor = Ally();
  for (const auto& [kind, hpLeft] : cases) {
    UnitObject& victim = Enemy();
    Apply(victim, kind);
    Battle().Apply(staged::Damage(5000), actor, {&victim});
    EXPECT_EQ(victim.Hp, hpLeft) << kind;
  }
  Apply(actor, "UnStoppable");
  Apply(actor, "Stun");
  EXPECT_TRUE(actor.IsSelfMovable());
}

TEST_F(CrowdControl, ASleeperHealsIsHitCriticallyAndWakes) {
  UnitObject& sleeper = Enemy();
  sleeper.Hp = 500;
  Apply(sleeper, "Sleep", 5, R"("TickSeconds": 0.5, "HealPercentage": 0.1,)");
  // Heals of 0.1 * 1000 fall on ticks 15 and 30 and none when the sleep is applied: 500 + 200 =
  // 700.
  Run(31);
  EXPECT_EQ(sleeper.Hp, 700);
  // The flag makes the hit critical because the target sleeps: 10 becomes 20, and 700 - 20 = 680.
  // The hit also ends the sleep long before its 5 seconds are over.
  Battle().Apply(
      Behaviour("Damage", R"("CheckForceCriticalCrowdControlState": true, "DamageDescription": {"BaseDamage": 10})"),
      Ally(), {&sleeper});
  EXPECT_EQ(sleeper.Hp, 680);
  EXPECT_FALSE(sleeper.HasCc(Type::Sleep));
}

TEST_F(CrowdControl, APolymorphEndsWithItsPartingBehaviours) {
  UnitObject& victim = Enemy(5, 5, staged::kWalker);
  Apply(victim, "Polymorphed", 1,
        fmt::format(R"("PolymorphUnitId": {}, "BehaviourDescsOnCancel": [{}],)", staged::kDummy, staged::Damage(9)));
  Run(29);
  EXPECT_EQ(victim.TableId, staged::kDummy);
  EXPECT_EQ(victim.Position.x, 5);
  // Running out sets off the cancel behaviours too: the walker's own row returns and the listed
  // damage takes 9.
  Run(2);
  EXPECT_EQ(victim.TableId, staged::kWalker);
  EXPECT_EQ(Lost(victim), 9);
}

TEST_F(CrowdControl, ATauntOrAnAimHoldsTheTargetUntilItDies) {
  // A taunt goes on the soldier with the far enemy as actor, and an aim has the two swapped. In
  // both cases the soldier must pass over the nearer enemy.
  for (const bool isTaunt : {true, false}) {
    UnitObject& soldier = Ally(0, 5, staged::kSoldier);
    UnitObject& near = Enemy(1);
    UnitObject& far = Enemy(4, 8);
    // Aiming is cast by its bearer, on the unit to aim at.
    isTaunt ? Apply(soldier, "Taunted", 30, {}, &far) : Apply(far, "Aiming", 30, {}, &soldier);
    ASSERT_TRUE(Battle().RunUntil([&] { return Lost(far) > 0; }, 5));
    EXPECT_EQ(Lost(near), 0);

    // The control would last 30 seconds, so it is the death that ends it, and the soldier then
    // turns to the near enemy.
    Battle().Kill(far);
    EXPECT_FALSE(soldier.HasCc(Type::Taunted) || soldier.HasCc(Type::Aiming));
    EXPECT_TRUE(Battle().RunUntil([&] { return Lost(near) > 0; }, 5));
    Battle().Kill(soldier);
    Battle().Kill(near);
  }
  ExpectError("TeamObject cannot aim target.");
  Apply(Enemy(), "Aiming", 1, {}, Left().Team);
}

TEST_F(CrowdControl, ARefreshNeverShortensAndALongerOneRestartsTheEffects) {
  UnitObject& unit = Ally();
  const auto stun = [&](float seconds) {
    Battle().Apply(Behaviour("CrowdControl", fmt::format(R"("EffectDescriptions": [{{"Path": "Stars"}}],
        "Desc": {{"$type": "CrowdControlDescStun", "DurationSeconds": {}}})",
                                                         seconds)),
                   unit, {&unit});
  };
  stun(2);
  Run(30);
  // One second is left of the first two, and the shorter stun does not cut it. The progress is
  // counted anew from the time left, so it reads 1 and not 0.5.
  stun(0.5f);
  EXPECT_NEAR(unit.CrowdControlSystem->RemainTimeOfCrowdControl(Type::Stun), 1, 0.001f);
  EXPECT_EQ(unit.CrowdControlSystem->RemainProgressOfCrowdControl(Type::Stun), 1);
  // Three seconds outlast the one left, so this stun takes over and its effect is hidden and shown
  // again. After 45 of its 90 ticks the progress is 0.5.
  stun(3);
  Run(45);
  EXPECT_NEAR(unit.CrowdControlSystem->RemainProgressOfCrowdControl(Type::Stun), 0.5f, 0.001f);
  Run(45);
  EXPECT_THAT(View.Lines, ElementsAre("show Stars", "hide Stars", "show Stars", "hide Stars"));
}

TEST_F(CrowdControl, TheStateIsWhatAllRunningOnesAddUpTo) {
  UnitObject& unit = Ally();
  Apply(unit, "Frozen", 1);
  Apply(unit, "Stun", 2);
  Apply(unit, "Silenced", 3);
  Apply(unit, "Immortal", 9);
  // While Frozen and Stun both run, the Pause of Frozen wins. Immortal lasts longest but does not
  // stop casting, so Silenced is the longest wait.
  EXPECT_EQ(unit.CcState().AnimationType, CrowdControlState::Animation::Pause);
  EXPECT_EQ(unit.CrowdControlSystem->GetLongestWaitCcToCastSkill(), Type::Silenced);
  Run(30);
  EXPECT_EQ(unit.CcState().AnimationType, CrowdControlState::Animation::Stun);
  // After 60 ticks just Silenced and Immortal are left, so the unit can walk but not cast.
  Run(30);
  EXPECT_TRUE(unit.CcState().IsSelfMovable && !unit.CcState().IsSkillCastable);

  unit.CrowdControlSystem->RemoveDisadvantages();
  EXPECT_TRUE(unit.CcState().IsSkillCastable && unit.CcState().IsImmortal);
  unit.CrowdControlSystem->RemoveAdvantages();
  EXPECT_FALSE(unit.CcState().IsImmortal);
}

TEST_F(CrowdControl, OneThatHasRunOutEndsBeforeItsTypeIsAddedAgain) {
  UnitObject& unit = Ally();
  // A length of 0 has run out by the time the next Frozen comes. That one must start afresh and
  // not refresh it, so the view records two full pairs.
  Apply(unit, "Frozen", 0);
  Apply(unit, "Frozen", 1);
  Run(30);
  EXPECT_THAT(View.Lines, ElementsAre("on Frozen", "off Frozen", "on Frozen", "off Frozen"));
}

}  // namespace
}  // namespace velmor
