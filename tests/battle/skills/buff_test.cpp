/*
 * Puts buffs and debuffs on a staged unit through the battle and checks its statuses, shields,
 * lost hit points and the recorded view lines. SetUp picks a bearer and a caster, Add builds a
 * behaviour from JSON members and applies it from caster to bearer, and Run moves the battle on by
 * ticks. The durations show 30 ticks to a second, so the usual 2 seconds end on tick 60. Adding
 * the same name and kind again stacks on or refreshes what is there.
 */
#include "data/rows/unit.h"
#include "skill_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kArmor = R"("StatusChangeDatas": [{"Type": "Armor", "Value": 10}])";

class Buffs : public SkillTest {
 protected:
  void SetUp() override {
    // Status factors in these tests multiply this 40: 0.05 gives 2, 0.1 gives 4 and 1 gives 40.
    Content.Data.Row<Unit>(staged::kDummy).Status[StatusType::AbilityPower] = 40;
    unit = &Ally();
    enemy = &Enemy();
    buffs = unit->BuffSystem.get();
  }

  // The members are pasted in after a comma, so pass at least one and no trailing comma. A Debuff
  // called Test lives beside a Buff called Test.
  void Add(std::string_view members, int maxStacks = 1, std::string_view name = "Test",
           std::string_view kind = "Buff") {
    Battle().Apply(Behaviour(kind, fmt::format(R"("Name": "{}", "DurationSeconds": 2, "MaximumStackCount": {}, {})",
                                               name, maxStacks, members)),
                   *enemy, {unit});
  }

  float Armor() const { return unit->GetStatusValue(StatusType::Armor); }

  UnitObject* unit = nullptr;
  UnitObject* enemy = nullptr;
  // Borrowed from the unit's smart pointer, so it must not outlive the unit.
  BuffSystem* buffs = nullptr;
};

TEST_F(Buffs, StacksMultiplyUpToTheMaximumAndAllEndTogether) {
  const std::string members =
      fmt::format(R"({}, "StatusChangeFactors": [{{"Type": "AbilityPower", "Value": 0.05}}])", kArmor);
  // One stack gives 10 + 0.05 * 40 = 12, three give 36, and the fourth Add meets the maximum of 3.
  for (const float expected : {12, 24, 36, 36}) {
    Add(members, 3);
    EXPECT_EQ(Armor(), expected);
  }
  // The debuff subtracts its 10: 36 - 10 = 26. No tick passes between the Adds, so both end on
  // tick 60.
  Add(kArmor, 1, "Test", "Debuff");
  Run(59);
  EXPECT_EQ(Armor(), 26);
  Run(1);
  EXPECT_EQ(Armor(), 0);
  EXPECT_FALSE(buffs->HasBuff("Test") || buffs->HasDebuff("Test"));
}

TEST_F(Buffs, PerTickStacksGoOneByOneAfterTheDurationWithoutWeakening) {
  for (int i = 0; i < 3; ++i)
    Add(fmt::format(R"({}, "StackDownType": "PerTick", "StackDownTickSeconds": 1)", kArmor), 3);
  // The duration takes 60 ticks and three step-downs take 30 each, which makes 150. On tick 149
  // HasBuff already says no, yet the armour still counts in full.
  Run(149);
  EXPECT_FALSE(buffs->HasBuff("Test"));
  EXPECT_EQ(Armor(), 30);
  Run(1);
  EXPECT_EQ(Armor(), 0);
}

TEST_F(Buffs, DamageStepsDownBuffsButNotDebuffs) {
  constexpr std::string_view kPerDamage = R"("StackDownType": "PerDamage")";
  Add(kPerDamage, 2);
  Add(kPerDamage, 2);
  Add(kPerDamage, 1, "Test", "Debuff");
  Battle().Apply(staged::Damage(1), *enemy, {unit});
  EXPECT_TRUE(buffs->HasBuff("Test"));
  Battle().Apply(staged::Damage(1), *enemy, {unit});
  EXPECT_FALSE(buffs->HasBuff("Test"));
  EXPECT_TRUE(buffs->HasDebuff("Test"));
}

TEST_F(Buffs, ShieldsDrainOldestFirstAndARefreshTopsUp) {
  Add(R"("Category": "ShieldHp", "Amount": 30)", 1, "Old");
  // A stack is worth 10 + 1 * 40 = 50, so two stacks cap this shield at 100.
  const std::string_view young =
      R"("Category": "ShieldHp", "Amount": 10, "AmountStatusFactors": [{"Type": "AbilityPower", "Value": 1}])";
  Add(young, 2, "Young");
  EXPECT_EQ(buffs->TryUsingShieldHp(25), 25);
  Battle().Apply(staged::Damage(40), *enemy, {unit});
  EXPECT_FALSE(buffs->HasBuff("Old"));
  EXPECT_EQ(buffs->ShieldHp(), 40);

  // A refresh adds 50 up to that cap: 40 + 50 = 90, then 100 and not 140.
  for (const int expected : {90, 100}) {
    Add(young, 2, "Young");
    EXPECT_EQ(buffs->ShieldHp(), expected);
  }
  Battle().Apply(staged::Damage(120), *enemy, {unit});
  EXPECT_EQ(Lost(*unit), 20);
  EXPECT_FALSE(buffs->HasBuff("Young"));
}

TEST_F(Buffs, ChargesAreSpentOneAtATime) {
  const std::pair<BuffCategory, bool (BuffSystem::*)()> cases[] = {
      {BuffCategory::IgnoreDefaultAttack, &BuffSystem::TryIgnoringDefaultAttack},
      {BuffCategory::IgnoreSkill, &BuffSystem::TryIgnoringSkill},
      {BuffCategory::FreeSpell, &BuffSystem::TryUsingFreeSpell},
  };
  for (const auto& [category, spend] : cases) {
    // The rounds share the name Test, so the two charges must be used up before the next round
    // adds its own.
    Add(fmt::format(R"("Category": "{}", "Amount": 2, {})", EnumName(category), kArmor));
    EXPECT_EQ(Armor(), 0) << "only normal buffs change statuses";
    EXPECT_TRUE((buffs->*spend)() && buffs->HasBuff(category));
    EXPECT_TRUE((buffs->*spend)());
    EXPECT_FALSE((buffs->*spend)() || buffs->HasBuff("Test"));
  }
}

TEST_F(Buffs, TheActionRunsAtOnceThenOnTheFirstPeriodWithTheCastersStatus) {
  const auto poison = [](float period) {
    return fmt::format(R"("ActionTickSeconds": {}, "ActionStatusFactors": [{{"Type": "AbilityPower", "Value": 0.1}}],
                          "ActionDescription": {})",
                       period, Action(staged::Damage(6)));
  };
  // The action hits for 6 + 0.1 * 40 = 10 per stack, the first time as soon as the debuff is
  // added.
  Add(poison(0.5f), 2, "Poison", "Debuff");
  EXPECT_EQ(Lost(*unit), 10);
  // The refresh adds a stack but neither runs the action nor brings in its own period of 0.1
  // seconds, which would have struck on tick 3.
  Add(poison(0.1f), 2, "Poison", "Debuff");
  Run(14);
  EXPECT_EQ(Lost(*unit), 10);
  // Ticks 15, 30 and 45 deal 2 * 10 each. No hit follows on tick 60, where the debuff ends.
  Run(90);
  EXPECT_EQ(Lost(*unit), 10 + 3 * 20);
}

TEST_F(Buffs, DefaultAttacksRunTheActionsOfBothParties) {
  Add(fmt::format(R"("ActionDescriptionOnDefaultAttack": {})", Action(staged::Damage(7))), 1, "Edge");
  Add(fmt::format(R"("IsOnReceiveDefaultAttack": true, "ActionDescriptionOnDefaultAttack": {})",
                  Action(staged::Damage(3))),
      1, "Thorns");
  // Edge belongs to the attacker and adds 7 to the 100. When the enemy strikes back, Thorns
  // answers with 3.
  Act(staged::Damage(100), {.Actor = unit, .Targets = {enemy}, .SkillActionType = SkillActionType::Default});
  EXPECT_EQ(Lost(*enemy), 107);
  Act(staged::Damage(100), {.Actor = enemy, .Targets = {unit}, .SkillActionType = SkillActionType::Default});
  EXPECT_EQ(Lost(*enemy), 110);
}

TEST_F(Buffs, RemovalUndoesWhatWasAppliedAndNotWhatARefreshSays) {
  Add(R"("Category": "ShieldHp", "Amount": 50, "ChangeModelScale": 0.2, "ShaderType": "Cold",
         "EffectDescriptions": [{"Path": "Now"}, {"Path": "Late", "DelaySeconds": 1}])");
  Add(R"("ChangeModelScale": 0.5, "ShaderType": "Decay", "IsNotRemovable": true, "EffectDescriptions": [{"Path": "Again"}])");
  // The refresh made the buff not removable, so it outlives this call: the lines taken next hold
  // no undo.
  unit->Conditions.RemoveAdvantages();
  EXPECT_THAT(View.Take(), ElementsAre("scale 1.2", "on Cold", "show Now"));

  buffs->RemoveBuff("Test", true);
  // Runs past the 30 ticks that Late waits, which shows that removal also cancels an effect not
  // yet shown.
  Run(40);
  EXPECT_THAT(View.Take(), ElementsAre("scale 1.0", "off Cold", "hide Now"));
  EXPECT_EQ(buffs->ShieldHp(), 0);
}

TEST_F(Buffs, AnActionMayCleanseOrKillItsOwnBearer) {
  const std::string cleanse = Behaviour("Recover", R"("RecoverType": "RemoveHarmfulAndBenificial")");
  Add(fmt::format(R"("ActionTickSeconds": 0.5, "ActionDescription": {})", Action(cleanse)), 1, "Purge", "Debuff");
  Add(fmt::format(R"("ActionTickSeconds": 0.5, "ActionDescription": {}, {})", Action(staged::Damage(1)), kArmor), 1,
      "Rot", "Debuff");
  // Rot deals 1 when it is added. On tick 15 both debuffs are due, and Purge, added first, clears
  // Rot before its second hit.
  Run(15);
  EXPECT_EQ(Lost(*unit), 1);
  EXPECT_EQ(Armor(), 0);

  // The action kills the bearer while the buff is still being added, so the death has to undo the
  // armour and the shader.
  Add(fmt::format(R"({}, "ShaderType": "Decay", "ActionDescription": {})", kArmor, Action(Behaviour("KillUnits"))));
  EXPECT_EQ(Armor(), 0);
  EXPECT_FALSE(buffs->HasBuff("Test"));
  EXPECT_THAT(View.Take(), ElementsAre("on Decay", "off Decay"));
}

TEST_F(Buffs, OneWithoutStacksIsRefused) {
  ExpectError("no MaximumStackCount");
  Add(R"("Category": "ShieldHp", "Amount": 50, "ShaderType": "Cold")", 0);
  EXPECT_EQ(buffs->ShieldHp(), 0);
  EXPECT_THAT(View.Lines, IsEmpty());
}

}  // namespace
}  // namespace velmor
