/*
 * Reads skill descriptions from JSON text and checks the objects, the refusals, the caching and
 * what is derived from them. The free helpers wrap a piece of JSON in a whole skill and pull one
 * typed behaviour or filter back out. The SkillFiles fixture gives SkillDescriptionHelper a map in
 * place of a folder and counts the reads, so a test writes a file by assigning text to a name such
 * as 7.json. The last two tests need no skill files: they cover aiming and the crowd control
 * table, which is shared by the process and has to be loaded again afterwards.
 */
#include <gmock/gmock.h>

#include <map>

#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/descriptions/skill_description_helper.h"
#include "battle/skills/descriptions/skill_reader.h"
#include "battle/skills/spell_cards.h"
#include "battle/skills/status/crowd_control_state.h"
#include "battle/skills/targeting/target_filters.h"
#include "core/io/file.h"
#include "core/records/json_helper.h"
#include "data/rows/unit.h"
#include "support/core/content_folders.h"
#include "support/core/near.h"
#include "support/data/expect_error.h"
#include "support/data/test_data.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Doubled braces print as one in fmt. The argument fills a JSON list, so it may hold several
// behaviours with commas between them.
std::string WithBehaviours(std::string_view behaviours) {
  return fmt::format(R"({{"Name": "Test", "ActionDescription": {{"BehaviourDescriptions": [{}]}}}})", behaviours);
}

// Members follow the type name directly, so they must start with a comma unless there are none.
// The result is a copy because the skill that holds the behaviour is gone once the function
// returns. A behaviour of another kind throws std::bad_cast.
template <class Kind>
Kind ReadBehaviour(std::string_view members = "") {
  const std::string json = fmt::format(R"({{"$type": "{}"{}}})", Kind::kRecordType.Name, members);
  return dynamic_cast<const Kind&>(*DeserializeSkillDescription(WithBehaviours(json)).Behaviours().at(0));
}

// The reference points into the skill, so with a temporary skill the result must be used in the
// same expression. A missing target description or a filter of another kind throws, which fails
// the test.
template <class Filter>
const Filter& FilterOf(const SkillDescription& skill, size_t index = 0) {
  return dynamic_cast<const Filter&>(*skill.TargetDescForTargeting.value().Filters.at(index));
}

class SkillFiles : public testing::Test {
 protected:
  TestData data;
  std::map<std::string, std::string> files;
  int reads = 0;
  // Declared last because its reader uses the map and the counter through this: they are built
  // before it and destroyed after it. Asking contains first matters, as operator[] would add an
  // entry for a missing name.
  Service<SkillDescriptionHelper> helper{[this](const std::string& name) -> std::optional<std::string> {
    ++reads;
    return files.contains(name) ? std::optional(files[name]) : std::nullopt;
  }};
};

TEST_F(SkillFiles, AbsentMembersTakeTheFilesDefaultsAndNotThoseOfCode) {
  // Member names match whatever their case, flags come as a list of names or as a number, and a
  // $type may carry a namespace and an assembly or stand alone.
  const SkillDescription skill = DeserializeSkillDescription(R"({
      "TargetingSpecForSkillEffect": {"side": "Enemy, Ally", "Range": {}},
      "SkillTrigger": {"TargetDescription": {"Side": 3, "Filters": [
          {"$type": "GameCommon.SkillSystem.TargetFilterHasBuff, Game"}, {"$type": "TargetFilterRandom"}]}}})");
  EXPECT_FALSE(IsValidSkill(&skill));
  EXPECT_EQ(skill.TargetingSpecForSkillEffect->Side, TargetSideTypeFlag::All);
  EXPECT_EQ(skill.TargetingSpecForSkillEffect->RangeCount, 0);
  EXPECT_EQ(skill.TargetingSpecForSkillEffect->Range->BasePositionType, BasePositionType::Position);
  EXPECT_EQ(skill.SkillTrigger->TriggerEventType, TriggerEventType::None);
  const auto& filters = skill.SkillTrigger->TargetDescription->Filters;
  EXPECT_FALSE(dynamic_cast<const TargetFilterHasBuff&>(*filters[0]).IsExist);
  EXPECT_EQ(dynamic_cast<const TargetFilterRandom&>(*filters[1]).Count, 0);

  // Even an empty object gets defaults other than zero, such as 0.1 seconds and a rate of 1. A
  // null among the effects is read without an error.
  const auto launch =
      ReadBehaviour<BehaviourDescSpawnAttackObject>(R"(, "AttackObjectDesc": {}, "EffectDescriptions": [{}, null])");
  EXPECT_EQ(launch.AttackObjectDesc.DurationSeconds, 0.1f);
  EXPECT_EQ(launch.AttackObjectDesc.ChainPowerRate, 1);
  EXPECT_EQ(launch.BasePositionTypeOnDestroyed, ColliderBasePositionType::CollisionPosition);
  EXPECT_FALSE(launch.EffectDescriptions[0]->IsCancelable);
  EXPECT_EQ(launch.EffectDescriptions[0]->Scale, 1);

  EXPECT_EQ(ReadBehaviour<BehaviourDescDebuff>().Category, BuffCategory::Normal);
  EXPECT_TRUE(ReadBehaviour<BehaviourDescReturnToBase>().RemoveAllCrowdControls);
  EXPECT_FALSE(ReadBehaviour<BehaviourDescDamage>().DamageDescription);

  // The JSON gives no Type, so it follows from the $type, while the absent distance becomes 0.
  const auto retreat = ReadBehaviour<BehaviourDescCrowdControl>(R"(, "Desc": {"$type": "CrowdControlDescRetreat"})");
  EXPECT_EQ(retreat.Desc->Type, CrowdControlType::Retreat);
  EXPECT_EQ(dynamic_cast<const CrowdControlDescRetreat&>(*retreat.Desc).MinimumRetreatDistance, 0);
}

TEST_F(SkillFiles, ABrokenFileIsRefusedByNameAndReadAgainNextTime) {
  // Puts the crowd control inside the action of a buff, so the checks have to reach nested
  // behaviours as well.
  const auto control = [](std::string_view description) {
    return WithBehaviours(fmt::format(R"({{"$type": "BehaviourDescBuff", "ActionDescriptionOnDefaultAttack":
        {{"BehaviourDescriptions": [{{"$type": "BehaviourDescCrowdControl", "Desc": {}}}]}}}})",
                                      description));
  };
  const auto filter = [](std::string_view entry) {
    return fmt::format(R"({{"SkillTrigger": {{"TargetDescription": {{"Filters": [{}]}}}}}})", entry);
  };
  // Pairs a text with a part of the message it must cause. Well-formed JSON can still be refused:
  // a stun that calls itself Airborne contradicts its own $type.
  const std::pair<std::string, std::string> cases[] = {
      {"{", ""},
      {R"({"CastPositionType": "Anywhere"})", "Anywhere"},
      {R"({"TargetingSpecForTrigger": {"IsSingleTargeting": true}})", "TargetingSpecForTrigger has no Range"},
      {WithBehaviours(R"({"$type": "TargetFilterActor"})"), "TargetFilterActor"},
      {filter("{}"), ""},
      {filter("null"), "a target filter is null"},
      {filter(R"({"$type": "TargetFilterTableId"})"), "has no Ids"},
      {control("null"), "has no Desc"},
      {control("{}"), "CrowdControlType GameCommon.SkillSystem.CrowdControlDescription Not Exists"},
      {control(R"({"$type": "CrowdControlDescForceMove", "Type": "Airborne"})"), "ForceMove Not Exists"},
      {control(R"({"$type": "CrowdControlDescStun", "Type": "Airborne"})"), "has the Type Airborne"},
      // A dotted name is the namespace's too, so that a misspelt one is reported.
      {filter(R"({"$type": "GameCommon.SkilSystem.TargetFilterActor"})"), "'GameCommon.SkilSystem.TargetFilterActor'"},
      {filter(R"({"$type": "SkillSystem.TargetFilterActor, Game"})"), "'SkillSystem.TargetFilterActor' in assembly"},
      {filter(R"({"$type": "velmor.TargetFilterActor"})"), "'velmor.TargetFilterActor' was not resolved"},
  };
  for (const auto& [text, problem] : cases) {
    SCOPED_TRACE(text);
    files["7.json"] = text;
    // Failing twice shows that a refused file is not cached. The first load is checked for the
    // file's name, the second for the cause.
    EXPECT_ERROR(helper->LoadSkillDescription(7), "7.json: ");
    EXPECT_ERROR(helper->LoadSkillDescription(7), problem);
  }
  EXPECT_FALSE(helper->IsAlreadyCachingSpell(7));
}

TEST_F(SkillFiles, EachIdIsReadOnceUntilAReloadOrAClear) {
  files["7.json"] = "{}";
  const auto first = helper->LoadSkillDescription(7);
  EXPECT_EQ(helper->LoadSkillDescription(7), first);
  EXPECT_EQ(helper->LoadUnitSkillDescMap(8), nullptr);
  EXPECT_EQ(helper->LoadUnitSkillDescMap(8), nullptr);
  // One read for 7 and one for 8: a missing file is remembered as null and not looked for again.
  EXPECT_EQ(reads, 2);

  EXPECT_NE(helper->LoadSkillDescription(7, true), first);
  helper->ClearCache();
  EXPECT_FALSE(helper->IsAlreadyCachingSpell(7) || helper->IsAlreadyCachingUnit(8));
}

TEST_F(SkillFiles, TargetingIsDerivedFromTheSpecificationsAndTheKindOfSkill) {
  const std::string single = R"({"TargetingSpecForTrigger": {"IsSingleTargeting": true, "Side": "Ally",
      "Range": {"SphereInnerRadius": 1, "SphereRadius": 6, "RangeIndicatorScale": {"x": 8}}}})";
  const std::string area =
      R"({"TargetingSpecForSkillEffect": {"Range": {"BasePositionType": "Actor", "SphereRadius": 3}}})";
  // Reads the same text as a unit's active skill, for which other filters are derived than for a
  // spell.
  const auto asActive = [](const std::string& skill) {
    return *DeserializeUnitSkillDescription(R"({"ActiveDesc": )" + skill + "}").ActiveDesc;
  };

  // Half of the indicator's scale, 8 / 2 = 4, sets the range here, and not the sphere radius of 6.
  EXPECT_EQ(FilterOf<TargetFilterClosestInRangeFromPosition>(DeserializeSkillDescription(single)).MaximumRange, 4);
  const SkillDescription active = asActive(single);
  EXPECT_TRUE(active.IsSingleTargeting);
  EXPECT_EQ(active.TargetDescForTargeting->Side, TargetSideTypeFlag::Ally);
  // Not throwing means that the cast in FilterOf found this kind at index 0. The filter after it
  // keeps to a ring around the actor that starts at the inner radius of 1.
  EXPECT_NO_THROW(FilterOf<TargetFilterClosestFromPosition>(active));
  EXPECT_EQ(FilterOf<TargetFilterInRangeFromActor>(active, 1).MinimumRange, 1);

  // The range names Actor both times, yet just the active skill measures from the actor; the spell
  // measures from the position.
  EXPECT_EQ(FilterOf<TargetFilterInRangeFromActor>(asActive(area)).MaximumRange, 3);
  EXPECT_EQ(FilterOf<TargetFilterInRangeFromPosition>(DeserializeSkillDescription(area)).MaximumRange, 3);
  const SkillDescription box = DeserializeSkillDescription(
      R"({"TargetingSpecForSkillEffect": {"Range": {"RangeType": "Box", "BoxSize": {"x": 9, "z": 2}}}})");
  // The x of the box size becomes the height and the z becomes the width.
  EXPECT_EQ(FilterOf<TargetFilterInBoxFromPosition>(box).Height, 9);
  EXPECT_EQ(FilterOf<TargetFilterInBoxFromPosition>(box).Width, 2);

  EXPECT_TRUE(DeserializeSkillDescription(R"({"TargetDescForTargeting": {}, "IsSpawnSpell": true})").IsSpawnSpell);
}

TEST_F(SkillFiles, ASpawnSpellKnowsAndPreloadsItsUnit) {
  data.Table<Unit>(R"([{"Id": 200001, "FunctionTypes": ["Opening", "DefencePrefer"]}])");
  const std::string spawn = R"({"$type": "BehaviourDescSpawnUnits", "UnitId": 200001})";
  // Spell 1 spawns the unit directly, spell 2 does so inside another behaviour, and spell 3 has no
  // file. Only the first counts as a spawn spell.
  files["1.json"] = WithBehaviours(spawn);
  files["2.json"] =
      WithBehaviours(R"({"$type": "BehaviourDescReturnToBase", "BehaviourDescsOnReturnToBase": [)" + spawn + "]}");
  files["200001.json"] = R"({"SpawnDesc": {}})";

  SpellCard card;
  card.Id = 1;
  EXPECT_TRUE(IsSpawnDefenceUnitSpell(card) && IsSpawnOpeningUnitSpell(card));
  EXPECT_FALSE(IsSpawnDefenceOnlyUnitSpell(card));
  EXPECT_EQ(GetSpellInfoDialogTemplateName(card), "SpawnSpellInfoDialog");
  // Nothing above loads the unit's file by itself: asking about the card did. The check has to
  // come before GetSpawnSkillExecutionInfo, which needs that file too.
  EXPECT_TRUE(helper->IsAlreadyCachingUnit(200001));
  for (const int nestedOrMissing : {2, 3}) {
    card.Id = nestedOrMissing;
    EXPECT_EQ(GetSpellInfoDialogTemplateName(card), "SpellInfoDialog");
  }

  // The unit's file holds a SpawnDesc, which yields an execution. A unit without a file yields
  // none.
  EXPECT_EQ(GetSpawnSkillExecutionInfo(200001, {1, 0, 2}).value().ActionType, SkillActionType::Spawn);
  EXPECT_FALSE(GetSpawnSkillExecutionInfo(200002, {}));
}

TEST_F(SkillFiles, SkillMapsKeepTheFilesOrderAndSortStably) {
  const auto unit = DeserializeUnitSkillDescription(
      R"({"PassiveDescMap": {"9": {"Priority": 2}, "3": {"Priority": 1}, "5": {"Priority": 2}}})");
  // Reads the container beneath the map, which holds the entries in the order they were inserted.
  const auto keys = [](const SkillMap& skills) {
    const auto view = std::views::keys(skills.values_container());
    return std::vector(view.begin(), view.end());
  };
  EXPECT_THAT(keys(unit.PassiveDescMap), ElementsAre(9, 3, 5));
  // Skills 9 and 5 share priority 2, so the sort must leave 9 ahead of 5 as in the file.
  EXPECT_THAT(keys(SortByPriorityAscending(unit.PassiveDescMap)), ElementsAre(3, 9, 5));
}

TEST(TargetingSpec, ATouchIsPulledOntoTheCircle) {
  TargetingSpecForTrigger aim;
  aim.Range->SphereRadius = 5;
  // The circle has its centre at x = 1 and a radius of 5. A touch 3 away stays where it is, and
  // one 9 away is pulled in to 5.
  EXPECT_THAT(aim.GetPosition({1, 0, 0}, {4, 0, 0}), Near(4, 0, 0));
  EXPECT_THAT(aim.GetPosition({1, 0, 0}, {1, 0, 9}), Near(1, 0, 5));
  // With a fixed distance a near touch is pushed out as well: the one 3 away moves to 1 + 5 = 6.
  aim.IsFixedDistance = true;
  EXPECT_THAT(aim.GetPosition({1, 0, 0}, {4, 0, 0}), Near(6, 0, 0));
}

TEST(CrowdControlTable, HoldsAtMostOneRowForEachTypeAndAllowsOnlyWhatARowSays) {
  // A second row for a type is an error, so neither row silently wins.
  EXPECT_ERROR(CrowdControlState::Load(R"([{"Type": "Pause"}, {"Type": "Pause"}])"), "Pause has 2 rows");
  CrowdControlState::Load(R"([{"Type": "Pause", "IsGainableExp": true}])");
  EXPECT_TRUE(CrowdControlState::Find(CrowdControlType::Pause)->IsGainableExp);
  EXPECT_EQ(CrowdControlState::Find(CrowdControlType::Frozen), nullptr);
  // Puts back the table that other tests in this process rely on.
  CrowdControlState::Load(ReadFileText(SourceFolder() / "content/tables" / CrowdControlState::kFileName).value());
  // A row that leaves the member out forbids walking, whereas a state built in code lets a unit
  // walk. A row must therefore name what its type allows.
  EXPECT_FALSE(JsonHelper::DeserializeObject<CrowdControlState>(R"({"Type": "Stun"})").IsSelfMovable);
}

}  // namespace
}  // namespace velmor
