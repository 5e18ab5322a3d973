/*
 * Checks the helper that measures how long resources take to load, using a small invented set of
 * units and one usable spell. The fixture writes their tables and skill files and gives each body
 * and effect an empty asset. Since a load costs a fixed number of frames, the seconds in the logs
 * can be worked out by counting the resources not yet cached. The logs are read back from a
 * temporary folder and compared whole, so order, rounding and missing rows all count.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/io/file.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "resources/pre_loader.h"
#include "resources/resource_load_test_helper.h"
#include "resources/settings/localization_manager.h"
#include "resources/skill_resources.h"
#include "support/battle/staged_content.h"
#include "support/core/fake_clock.h"
#include "support/resources/packed_resources.h"

namespace velmor {
namespace {

// The ghost is disabled and must not appear in the log.
constexpr int kImp = 900001, kKnight = 900002, kGhost = 900003, kBlaze = 990001;

// Doubled braces come out of fmt::format as single ones, so the result is one JSON object.
std::string Summon(int unitId, int count) {
  return fmt::format(R"({{"$type": "BehaviourDescSpawnUnits", "UnitId": {}, "UnitCount": {}}})", unitId, count);
}
// With inTeamColours the path given is the _Ally one, and the _Enemy effect is expected to load
// with it.
std::string Shows(std::string_view path, bool inTeamColours = false) {
  return fmt::format(R"({{"$type": "BehaviourDescLifeTime", "DurationSeconds": 1, "EffectDescriptions":
                         [{{"Path": "{}", "UseTeamColor": {}}}]}})",
                     path, inTeamColours);
}

// Every load that is not cached yet takes one frame of 1/60 s.
class LoadTimeTest : public EngineTest {
 protected:
  LoadTimeTest() {
    Content.Data.Table<Unit>(fmt::format(R"([
        {{"Id": {}, "IsEnable": true, "Name": "Imp", "UnitObjectType": "MinionSmall"}},
        {{"Id": {}, "IsEnable": true, "Name": "Knight", "UnitObjectType": "Champion"}},
        {{"Id": {}, "IsEnable": false, "Name": "Ghost", "UnitObjectType": "Champion"}}])",
                                         kImp, kKnight, kGhost));
    Content.Data.Table<SpellCard>(fmt::format(R"([{{"Id": {}, "IsEnable": true, "Name": "Blaze"}},
                                                  {{"Id": {}, "IsEnable": false, "Name": "Old"}}])",
                                              kBlaze, kBlaze + 1));
    // The imp summons more of its kind, which must not lead the walk round in circles.
    Content.SetSkillFile(kImp, fmt::format(R"({{"DefaultDescMap": {{"1": {}}}}})",
                                           staged::AreaSkill(Summon(kImp, 1) + "," + Shows("claw"))));
    // The spawn skill reaches four resources: the imp's body, the imp's claw, ring_Ally and
    // ring_Enemy. The active skill adds only slash.
    Content.SetSkillFile(kKnight, fmt::format(R"({{"SpawnDesc": {}, "ActiveDesc": {}}})",
                                              staged::AreaSkill(Summon(kImp, 2) + "," + Shows("ring_Ally", true)),
                                              staged::AreaSkill(Shows("slash"))));
    // Reaches the imp through the knight, so the walk has to follow summons over more than one
    // step.
    Content.SetSkillFile(kBlaze, staged::AreaSkill(Shows("fire_Ally", true) + "," + Summon(kKnight, 1)));

    G::ResourceCategories().Load(R"([{"Type": "Character", "CacheCapacity": 10, "PcLoadType": "Resources"},
                                     {"Type": "Effect", "CacheCapacity": 10, "PcLoadType": "Resources"}])");
    // The ghost gets a body as well, so its absence from the log cannot come from a missing file.
    for (const int unit : {kImp, kKnight, kGhost}) Assets.Files[fmt::format("Character/{}.xml", unit)] = "<Node/>";
    for (const char* effect : {"claw", "ring_Ally", "ring_Enemy", "slash", "fire_Ally", "fire_Enemy"})
      Assets.Files[fmt::format("Effect/{}.xml", effect)] = "<Node/>";
  }

  // Runs the task to its end and returns the log it wrote. The time in the file name comes from
  // the fake clock, which must read the same for both logs although frames pass; a log under
  // another name gives "no log".
  std::string Run(const Task& task, std::string_view log) {
    const Task run = G::AppTasks().Start(task);
    StepUntil([&] { return run.IsOver(); });
    EXPECT_EQ(run.Status(), TaskStatus::Completed);
    return ReadFileText(Logs / fmt::format("{}_20240603_120000.csv", log)).value_or("no log");
  }

  FakeClock Clock;
  PackedResources Resources{*this};
  staged::Content Content;
  Service<LocalizationManager> Languages;
  TempFolder Logs;
};

// At 1/60 s a load, the knight's line is 1 frame for its model, 4 for the spawn skill and 1 for
// the active one: 6 frames, or .100. The imp's line has one frame for its model and none for its
// claw, which is still cached.
TEST_F(LoadTimeTest, EachEnabledUnitAndSpellGetsALineOfSeconds) {
  // By kind of unit. The knight's spawn skill pays for the imp's body, its claw and both rings; the imp finds all of
  // that cached.
  EXPECT_EQ(Run(ResourceLoadTestHelper::ProcessLogLoadUnitTime(Logs.Path()), "LoadUnitLog"),
            "Type,ID,Name,Model,Spawn,Active,Passive,Default,Total\n"
            "Champion,900002,Knight,.017,.067,.017,.000,.000,.100\n"
            "MinionSmall,900001,Imp,.017,.000,.000,.000,.000,.017\n");
  EXPECT_EQ(G::Localization().CurrentLanguageCode(), LanguageCode::English);
  // Bodies are released after the unit log while effects stay, and the spell's time below depends
  // on it: 2 fires and 2 bodies make 4 frames, or .067, with the claw, rings and slash costing
  // nothing.
  EXPECT_FALSE(G::PreLoader().IsAlreadyCaching(ResourceCategoryType::Character, std::to_string(kImp)));
  EXPECT_TRUE(G::PreLoader().IsAlreadyCaching(ResourceCategoryType::Effect, "claw"));

  // Both fires, and the bodies of the knight and the imp, which the unit log let go of.
  EXPECT_EQ(Run(ResourceLoadTestHelper::ProcessLogLoadSpellTime(Logs.Path()), "LoadSpellLog"),
            "ID,Name,Effect\n990001,Blaze,.067\n");
}

// The shapes, texts, marks and bars that every battle shows, each loaded and kept.
TEST_F(LoadTimeTest, TheObjectsOfEveryBattleAreLoaded) {
  // Each category can hold 30, more than the 24 resources together, so nothing is pushed out
  // before the check at the end.
  G::ResourceCategories().Load(R"([{"Type": "AttackObject", "CacheCapacity": 30, "PcLoadType": "Resources"},
                                   {"Type": "BillboardText", "CacheCapacity": 30, "PcLoadType": "Resources"},
                                   {"Type": "Effect", "CacheCapacity": 30, "PcLoadType": "Resources"},
                                   {"Type": "MiniStatusUi", "CacheCapacity": 30, "PcLoadType": "Resources"}])");
  const std::vector<ResourceInfo> extras = GetExtraObjectResourceInfos();
  ASSERT_EQ(extras.size(), 24u);
  // Gives the folder where a category's assets are looked up. Any category not named here counts
  // as Effect, so a new one in the list needs its own case.
  const auto folder = [](ResourceCategoryType type) {
    switch (type) {
      case ResourceCategoryType::AttackObject:
        return "AttackObject";
      case ResourceCategoryType::BillboardText:
        return "BillboardText";
      case ResourceCategoryType::MiniStatusUi:
        return "MiniStatusUi";
      default:
        return "Effect";
    }
  };
  // The assets are made from the list itself and must exist before the task starts.
  for (const ResourceInfo& extra : extras) {
    Assets.Files[fmt::format("{}/{}.xml", folder(extra.CategoryType), extra.ResourceName)] = "<Node/>";
  }
  const Task run = G::AppTasks().Start(ResourceLoadTestHelper::ProcessExtraObjectResources());
  StepUntil([&] { return run.IsOver(); });
  EXPECT_EQ(run.Status(), TaskStatus::Completed);
  for (const ResourceInfo& extra : extras) {
    EXPECT_TRUE(G::PreLoader().IsAlreadyCaching(extra.CategoryType, extra.ResourceName)) << extra.ResourceName;
  }
}

}  // namespace
}  // namespace velmor
