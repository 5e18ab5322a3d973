/*
 * Expands the tags of skill texts against one large sample skill and compares the finished
 * strings. A tag holds a code, then optionally which matching behaviour to read, counted from 1,
 * and the key of the skill in the map. The first test covers codes that resolve, the second faulty
 * tags and numbers that cannot be read, along with the error logged for each.
 */
#include "battle/skills/texts/skill_text.h"

#include <gtest/gtest.h>

#include "battle/skills/descriptions/skill_reader.h"
#include "core/text/strings.h"
#include "support/core/log_capture.h"
#include "support/data/test_data.h"

namespace velmor {
namespace {

// The order of the behaviours is part of the tests, because tags pick them by number. Damages
// nested in an attack object's collision or a buff's action are counted in reading order, but the
// one under ActionDescriptionOnDefaultAttack is not, so {Damage:4} is the one with base 7 and
// {Damage:5} finds nothing.
constexpr std::string_view kSkill = R"({"Name": "Everything",
  "TargetingSpecForSkillEffect": {"Range": {"SphereRadius": 2.5}},
  "ActionDescription": {"BehaviourDescriptions": [
    {"$type": "BehaviourDescDamage",
     "DamageDescription": {"BaseDamage": 100, "StatusFactors": [{"Type": "PhysicalDamage", "Value": 0.5}]}},
    {"$type": "BehaviourDescSpawnAttackObject", "DelaySeconds": 1.2, "RepeatCount": 4, "RepeatIntervalSeconds": 0.5,
     "BehaviourDescsOnCollision": [{"$type": "BehaviourDescDamage", "DamageDescription": {"BaseDamage": 15}}]},
    {"$type": "BehaviourDescDebuff", "DurationSeconds": 3, "ActionTickSeconds": 0.5,
     "StatusChangeDatas": [{"Type": "MoveSpeed", "Value": 0.3, "IsRate": true}, {"Type": "Armor", "Value": 5}],
     "ActionStatusFactors": [{"Type": "AbilityPower", "Value": 0.1}],
     "ActionDescription": {"BehaviourDescriptions": [
       {"$type": "BehaviourDescDamage", "DamageDescription": {"BaseDamage": 10}},
       {"$type": "BehaviourDescRecover", "RecoverType": "Heal", "HealType": "Percent", "HealBaseValue": 0.02}]}},
    {"$type": "BehaviourDescBuff", "Category": "ShieldHp", "Amount": 80,
     "ActionStatusFactorsOnDefaultAttack": [{"Type": "PhysicalDamage", "Value": 0.5}],
     "ActionDescriptionOnDefaultAttack": {"BehaviourDescriptions": [
       {"$type": "BehaviourDescDamage", "DamageDescription": {}}]}},
    {"$type": "BehaviourDescDamage", "DamageDescription":
      {"BaseDamage": 7, "DamagePercentType": "DamagePercentOfMaxHp", "BaseDamagePercent": 0.1}},
    {"$type": "BehaviourDescCrowdControl", "Desc": {"$type": "CrowdControlDescKnockBackAirborne", "DurationSeconds": 1.5}},
    {"$type": "BehaviourDescCrowdControl",
     "Desc": {"$type": "CrowdControlDescSleep", "DurationSeconds": 4, "TickSeconds": 0.5, "HealPercentage": 0.03}},
    {"$type": "BehaviourDescSpawnUnits", "UnitId": 1, "UnitCount": 3},
    {"$type": "BehaviourDescSpawnUnits", "UnitId": 2},
    {"$type": "BehaviourDescSpawnAttackObject"}]}})";

class SkillText : public testing::Test {
 protected:
  SkillText() {
    // At level 3 PhysicalDamage is 70 + 2 * 10 = 90, so a factor of 0.5 shows as +45. AbilityPower
    // stays at 40, so 0.1 gives 4 per tick. The name carries braces to prove that inserted text is
    // not expanded again.
    data.Table<Unit>(R"([{"Id": 1, "Name": "{Imp}", "Status": {"PhysicalDamage": 70, "AbilityPower": 40},
                          "StatusPerLevel": {"PhysicalDamage": 10}}])");
    const auto skill = std::make_shared<const SkillDescription>(DeserializeSkillDescription(kSkill));
    // The same skill sits under keys 0 and 3, so {Radius:1:3} resolves while key 4 is an error.
    skills = {{0, skill}, {3, skill}};
  }

  // Without a language, an enumerator shows as "?@Type.Name?".
  std::string Expand(std::string_view text) const {
    // Level 3 is passed here. Every question mark is removed from the result, so a case cannot
    // expect one.
    return ReplaceAll(SkillTextHelper::GenerateSkillTextByPreGameUnitInfo("Card", text, skills, Unit::Table()[1], 3),
                      "?", "");
  }

  TestData data;
  SkillMap skills;
};

TEST_F(SkillText, EveryCodeReadsItsBehaviour) {
  // The collider repeats 4 times at 0.5 seconds: 2 seconds, 4 * 15 = 60 in total and 30 per
  // second. The debuff ticks 3 / 0.5 = 6 times, giving 60 (+24) in total and 20 (+8) per second.
  // Buffs and debuffs share one count, so {BuffAmount:2} is the shield. Sleep heals 3% twice a
  // second, hence 6. An index that is no number, as in {BuffDuration:x}, reads the first match.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "Skill Description is null or empty!"},
      {"a{None}b {Radius:1:3} m", "ab 2.5 m"},
      {"{Damage}", "100<color=#FF6600>(+45)</color>"},
      {"{Damage:2} {Damage:3}", "15 10"},
      {"{Damage:4}", "10% @DamagePercentType.DamagePercentOfMaxHp +7"},
      {"{DelayedSpawn} {RepeatedCountByCollider} {RepeatedDurationByCollider}", "1.2 4 2"},
      {"{RepeatedTotalDamageByCollider} {RepeatedDamagePerSecByCollider}", "60 30"},
      {"{UnitCount} {UnitName}", "3 {Imp}"},
      {"{BuffDuration:x}", "3"},
      {"{BuffChangeStat}", "@StatusType.MoveSpeed -30%, @StatusType.Armor -5"},
      {"{BuffAmount:2}", "@BuffCategory.ShieldHp +80"},
      {"{RepeatedTotalDamageByBuffAction}", "60<color=#339900>(+24)</color>"},
      {"{RepeatedDamagePerSecByBuffAction}", "20<color=#339900>(+8)</color>"},
      {"{Recover} {RepeatedRecoverPerSecByBuffAction}", "2% 4<color=#339900>(+8)</color>%"},
      {"{AddtionalDamageOfDefaultAtk:2}", "<color=#FF6600>+45</color>(50% @StatusType.PhysicalDamage)"},
      {"{CcStunDuration} {CcDuration:2} {RecoverCcSleep:2}", "1.5 4 6"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Expand(text), expected) << text;
}

TEST_F(SkillText, AFaultyTagStopsTheExpansionAndMissingNumbersReadZero) {
  AllowErrors();
  // Two kinds of failure differ in their output. A tag that cannot be resolved stays as written,
  // together with all text after it, while what came before is already expanded. A tag that finds
  // its behaviour but not the value in it yields "0" or "Unknown". The message for an unclosed tag
  // quotes just ten characters from the brace.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"{Radius} {damage} {Radius}", "2.5 {damage} {Radius}", "Card-damage: (wrong Code)"},
      {"{2}", "{2}", "wrong Code"},
      {"{}", "{}", "codeString is empty"},
      {"{Radius and so on", "{Radius and so on", "can not found codeEndTag '}' near by {Radius an)"},
      {"{Radius:1:4}", "{Radius:1:4}", "wrong skill index"},
      {"{Damage:5}", "{Damage:5}", "Everything-Damage:5: (can not find Behaviour)"},
      {"{BuffAmount}", "{BuffAmount}", "wrong buff category"},
      {"{UnitName:2}", "Unknown", "TableId 2"},
      {"{CcStunDuration:2}", "0", "invalid ccKnockback info."},
      {"{RepeatedDamagePerSecByCollider:2}", "0", "invalid repeated info"},
      {"{RepeatedTotalDamageByBuffAction:2}", "0", "There is no BehaviourDescDamage in BehaviourDescBuff"},
  };
  for (const auto& [text, expected, error] : cases) {
    // A new capture for each case keeps an earlier error from satisfying a later check.
    const LogCapture log;
    EXPECT_EQ(Expand(text), expected);
    EXPECT_TRUE(log.Contains(error)) << text;
  }
}

}  // namespace
}  // namespace velmor
