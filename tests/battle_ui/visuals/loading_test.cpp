/*
 * Checks which resources a battle lists for loading and how preloading behaves. The first tests
 * write small skill files into staged content and compare the names and counts that
 * GetBattleResourceInfos returns for given units and spells. The others use a shown field, where
 * loading runs on over several steps, to check the main deck's preload and a map that does not
 * exist.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle_ui/visuals/loading/battle_resource_load_helper.h"
#include "resources/pre_loader.h"
#include "support/battle/staged_content.h"
#include "support/battle_ui/shown_field.h"
#include "support/model/test_user.h"

namespace velmor {
namespace {

// Wraps one behaviour in the smallest skill file these tests need. The doubled braces are how fmt
// writes a plain brace, and only the last pair in the list takes the argument.
std::string Skill(std::string_view behaviour) {
  return fmt::format(R"({{"Name": "Skill", "TargetingSpecForTrigger": {{"Range": {{}}}},
    "TargetingSpecForSkillEffect": {{"Range": {{}}}}, "SkillTrigger": {{}},
    "ActionDescription": {{"BehaviourDescriptions": [{}]}}}})",
                     behaviour);
}

// Also fails the test when a name is listed twice, since amounts of the same resource have to be
// added up in a single entry.
std::map<std::string, int> CountsOf(const std::vector<ResourceInfo>& infos) {
  std::map<std::string, int> counts;
  for (const ResourceInfo& info : infos) EXPECT_TRUE(counts.emplace(info.ResourceName, info.Count).second);
  return counts;
}

TEST(BattleResources, SpawnsMultiplyEffectsAreCappedAndAChainBackToItselfEnds) {
  staged::Content content;
  // Left without its outer braces so that the effect can be appended to it. The second string
  // brings its own closing brace.
  const std::string spawn =
      fmt::format(R"("$type": "BehaviourDescSpawnUnits", "UnitId": {}, "UnitCount": 3)", staged::kSoldier);
  const std::string withEffect = R"(, "EffectDescriptions": [{"Path": "ring_Ally", "UseTeamColor": true}]})";
  // The soldier's own spawn skill spawns soldiers again, so a search that followed every spawn
  // would never end. Spell 1 leads into this loop.
  content.SetSkillFile(staged::kSoldier, R"({"SpawnDesc": )" + Skill("{" + spawn + withEffect) + "}");
  content.SetSkillFile(1, Skill("{" + spawn + "}"));
  const std::string body = std::to_string(staged::kSoldier);
  using testing::Pair;

  EXPECT_THAT(
      CountsOf(GetBattleResourceInfos({}, std::array{1})),
      testing::IsSupersetOf({Pair(body, 3), Pair(std::string("ring_Ally"), 3), Pair(std::string("ring_Enemy"), 3)}));
  // One soldier from the unit list and three from each of the two copies of the spell make 1 + 3 +
  // 3 = 7 bodies. The ring would come to 7 as well but is held at 5. The last argument asks for
  // the replay's status bars.
  auto twice = CountsOf(GetBattleResourceInfos(std::array{staged::kSoldier}, std::array{1, 1}, true));
  EXPECT_EQ(twice[body], 7);
  EXPECT_EQ(twice["ring_Ally"], 5);
  EXPECT_EQ(twice["hero_shadow_Ally"], 10);
  EXPECT_EQ(twice["ReplayMiniStatusUiChampion_Enemy"], 3);
}

// Only what the action's own behaviours show is listed: a shot's effects, and what it does when it hits, load when
// they are first needed.
TEST(BattleResources, WhatAShotShowsAndDoesOnAHitIsNotListed) {
  staged::Content content;
  content.SetSkillFile(1, Skill(fmt::format(R"({{"$type": "BehaviourDescSpawnAttackObject",
    "EffectDescriptions": [{{"Path": "flash"}}], "AttackObjectDesc": {{"EffectPathOnSpawn": "shot_arrow"}},
    "HitDesc": {{"HitEffectPath": "hit_magic"}}, "BehaviourDescsOnCollision": [{{"$type": "BehaviourDescSpawnUnits",
    "UnitId": {}, "UnitCount": 1, "EffectDescriptions": [{{"Path": "ring"}}]}}]}})",
                                            staged::kSoldier)));
  const auto listed = CountsOf(GetBattleResourceInfos({}, std::array{1}));
  EXPECT_TRUE(listed.contains("flash"));
  // The soldier is among them because only the collision behaviour spawns it.
  const std::vector<std::string> unlisted = {"shot_arrow", "hit_magic", "ring", std::to_string(staged::kSoldier)};
  for (const std::string& name : unlisted) {
    EXPECT_FALSE(listed.contains(name)) << name;
  }
}

using PreloadTest = ShownFieldTest;

// The preload remembers that it has run. A further start does nothing until a stop clears that,
// even if a deck has appeared in the meantime.
TEST_F(PreloadTest, TheMainDeckIsLoadedOnceUntilThePreloadsAreStopped) {
  BattleResourceLoadHelper helper;
  helper.StartPreloadingToSpeedUp();
  EXPECT_FALSE(helper.IsPreloadingMainDeck()) << "There is no deck yet.";
  // With no deck there is nothing to load, and the preload counts as completed at once.
  EXPECT_TRUE(helper.PreloadMainDeckCompleted());

  // Brings a main deck into being for the rest of the test.
  const TestUser user;
  helper.StartPreloadingToSpeedUp();
  EXPECT_FALSE(helper.IsPreloadingMainDeck());
  helper.StopPreloadingToSpeedUp();
  EXPECT_TRUE(helper.PreloadMainDeckCompleted());
  helper.StartPreloadingToSpeedUp();
  EXPECT_TRUE(helper.IsPreloadingMainDeck());
  EXPECT_FALSE(helper.PreloadMainDeckCompleted());
  StepUntil([&] { return !helper.IsPreloadingMainDeck(); });
  // The finished run is remembered, so this start must not load the deck again.
  helper.StartPreloadingToSpeedUp();
  EXPECT_TRUE(helper.PreloadMainDeckCompleted());
  for (const char* body : {"200001", "200011", "200101", "200201"}) {
    EXPECT_TRUE(G::PreLoader().IsAlreadyCaching(ResourceCategoryType::Character, body)) << body;
  }
  EXPECT_TRUE(G::PreLoader().IsAlreadyCaching(ResourceCategoryType::BillboardText, "FloatingText"));
}

// Whoever waits for the map must not hang on a missing file: the spawn logs the error, completes,
// and leaves the parent empty.
TEST_F(PreloadTest, AMissingMapIsLoggedAndItsSpawnStillEnds) {
  Node& parent = Build("<Node/>");
  ExpectError("Map/Nowhere.xml: no such file");
  const AsyncHandle spawn = BattleResourceLoadHelper::SpawnMapAsync("Nowhere", parent);
  StepUntil([&] { return spawn.Completed(); });
  EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace velmor
