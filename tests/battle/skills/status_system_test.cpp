/*
 * Checks how a unit's status values are built from its table row, level, runes, grade, buffs and
 * debuffs, and when a change is reported. The fixture supplies small tables with round numbers,
 * and Make builds a system whose callback appends each reported type and value to told. Tests then
 * add, replace or remove changes and compare the resulting values.
 */
#include "battle/skills/status/status_system.h"

#include <gmock/gmock.h>

#include "data/rows/rune.h"
#include "support/core/log_capture.h"
#include "support/data/test_data.h"

namespace velmor {
namespace {

using enum StatusType;
using Changes = std::vector<StatusData>;

class Status : public testing::Test {
 protected:
  Status() {
    // A grade picks its entry counted from 1, so grade 2 adds 50% to MaxHp.
    data.Rule(R"({"HpPercentageEachGrade": [0.1, 0.5], "PhysicalDamagePercentageEachGrade": [0, 0],
                  "AbilityPowerPercentageEachGrade": [0, 0], "MaxChampionManaRegenerationSpeed": 2})")
        .Table<Unit>(R"([{"Id": 1, "Status": {"MaxHp": 100, "Armor": 10}, "StatusPerLevel": {"MaxHp": 10}},
                         {"Id": 2, "Status": {"MaxHp": 7}}])")
        .Table<Rune>(R"([{"Id": 5, "ApplyStatus": [
            {"StatusType": "MaxHp", "TargetFlag": "Champion", "Value": 5},
            {"StatusType": "MaxHp", "TargetFlag": "Champion", "Value": 0.1, "IsRate": true},
            {"StatusType": "MaxHp", "TargetFlag": "MinionAll", "Value": 1000}]}])");
  }

  // The callback captures the fixture, so a system must not outlive the test that made it.
  StatusSystem Make(int level = 1, std::vector<int> runes = {}) {
    return {Unit::Table()[1], UnitObjectType::Champion, level, runes,
            [this](StatusType type, float value) { told.emplace_back(type, value); }};
  }

  TestData data;
  std::vector<std::pair<StatusType, float>> told;
};

TEST_F(Status, TheBaseIsTheRowAtItsLevelWithTheRunesForItsKind) {
  // The row holds for level 1, so level 3 adds two steps: 100 + 2 * 10 = 120.
  EXPECT_EQ(Make(3).GetValue(MaxHp), 120);
  // The rune's amount comes before its rate: (100 + 5) * 1.1 = 115.5. Its MinionAll entry is
  // skipped for a champion.
  EXPECT_FLOAT_EQ(Make(1, {5}).GetBaseValue(MaxHp), 115.5f);
  // Building a system reports nothing; only later changes do.
  EXPECT_THAT(told, testing::IsEmpty());
  EXPECT_EQ(GetUnitStatus(Unit::Table()[1], MaxHp, 3), 120);
  // Level 0 reads as level 1 rather than taking a step off.
  EXPECT_EQ(GetUnitStatus(Unit::Table()[1], MaxHp, 0), 100);
}

TEST_F(Status, GradeThenAmountsThenRates) {
  StatusSystem status = Make();
  status.OnBuffAdded("Vigour", Changes{{MaxHp, 20}, {MaxHp, 0.5f, true}});
  // (100 + 20) * 1.5 = 180. The debuff's rate of 0.5 then halves this to 90.
  EXPECT_EQ(status.GetValue(MaxHp), 180);
  status.OnDebuffAdded("Rot", Changes{{MaxHp, 0.5f, true}});
  EXPECT_EQ(told.back(), std::pair(MaxHp, 90.0f));
  status.OnGradeChanged(2);
  // The grade raises the base to 150 before the buff's amount is added; GetBaseValue leaves the
  // grade out.
  EXPECT_EQ(status.GetValue(MaxHp), (150 + 20) * 1.5f * 0.5f);
  EXPECT_EQ(status.GetBaseValue(MaxHp), 100);
}

TEST_F(Status, NamesAddUpAndTheSameNameReplaces) {
  StatusSystem status = Make();
  status.OnBuffAdded("A", Changes{{Armor, 5}, {MaxHp, 1}});
  status.OnBuffAdded("B", Changes{{Armor, 7}});
  // The new list replaces the old one as a whole, so the MaxHp of the first A is gone too: Armor
  // is 10 + 1 + 7 = 18.
  status.OnBuffAdded("A", Changes{{Armor, 1}});
  EXPECT_EQ(status.GetValue(Armor), 18);
  EXPECT_EQ(status.GetValue(MaxHp), 100);

  const LogCapture log;
  // Buffs and debuffs keep separate names: the buff A is not found here and stays in force.
  status.OnDebuffRemoved("A");
  EXPECT_TRUE(log.Contains("Failed to remove debuff : does not exist [A]"));
  status.OnBuffRemoved("A");
  EXPECT_EQ(status.GetValue(Armor), 17);
}

TEST_F(Status, SomeTypesHaveLimits) {
  // MoveSpeed has no lower limit. The 2 for ChampionManaRegenerationSpeed comes from the rule set
  // in the fixture.
  const std::tuple<StatusType, float, float> cases[] = {
      {Armor, -500, -99},     {MagicResistance, -500, -99},          {AttackSpeed, 0, 0.1f},
      {AttackSpeed, 9, 2.5f}, {SpellCooldownReduction, 1, 0.4f},     {ManaRegenerationSpeed, 9, 3},
      {MoveSpeed, -5, -5},    {ChampionManaRegenerationSpeed, 9, 2},
  };
  for (const auto& [type, change, expected] : cases) {
    StatusSystem status = Make();
    status.OnBuffAdded("Test", Changes{{type, change}});
    EXPECT_EQ(status.GetValue(type), expected) << EnumName(type);
  }
}

TEST_F(Status, APolymorphTakesTheFormsRawRowAndTheWayBackTheUnitsOwnBase) {
  StatusSystem status = Make(3, {5});
  const float own = status.GetValue(MaxHp);
  status.OnPolyMorphed(2);
  // The form's 7 is taken without levels or runes, while Armor, absent from its row, stays the
  // unit's 10.
  EXPECT_EQ(status.GetValue(MaxHp), 7);
  EXPECT_EQ(status.GetValue(Armor), 10);
  told.clear();
  status.OnPolyMorphReleased();
  EXPECT_FLOAT_EQ(status.GetValue(MaxHp), (5 + 120) * 1.1f);
  EXPECT_EQ(status.GetValue(MaxHp), own);
  // Only MaxHp changes on the way back, so it is reported once and Armor not at all.
  EXPECT_THAT(told, testing::ElementsAre(std::pair(MaxHp, own)));
}

}  // namespace
}  // namespace velmor
