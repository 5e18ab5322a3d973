#include <gtest/gtest.h>

#include "engine/audio/audio_controller.h"
#include "engine/scene/scene_loader.h"
#include "support/core/log_capture.h"
#include "support/resources/packed_resources.h"

namespace velmor {
namespace {

constexpr auto kEffect = ResourceCategoryType::Effect;

class LoadingTest : public EngineTest {
 protected:
  LoadingTest() {
    for (const std::string name : {"a", "b", "c"}) Assets.Files["Effect/" + name + ".xml"] = "<Node/>";
    Assets.Files["Scenes/Next.xml"] = "<Node/>";
  }

  void ChangeScene() {
    G::Scenes().LoadAsync("Next");
    Step(2);
  }

  PackedResources Resources{*this};
};

// A resource of its own bundle is found under the whole of its name, which may hold dots, with nothing put between
// the path and the name; a category that comes from one bundle or none does not look at the name.
TEST(ResourceCategory, NamesTheBundleOfAFileByTheWholeResourceName) {
  const auto category = [](ResourceLoadType type, std::string path) {
    return ResourceCategory{.PcLoadType = type, .PcLoadPath = std::move(path)};
  };
  using enum ResourceLoadType;
  const std::tuple<ResourceCategory, std::string_view, std::optional<std::string>> cases[] = {
      {category(AssetBundleEach, "models/"), "200204.xml", "models/200204"},
      {category(AssetBundleEach, "models/"), "knight.gold.xml", "models/knight.gold"},
      {category(AssetBundleEach, "models/"), "knight", "models/knight"},
      {category(AssetBundleEach, "p"), "n.png", "pn"},
      {category(AssetBundle, "effects"), "a.b.xml", "effects"},
      {category(Resources, "Icons"), "a.png", std::nullopt},
  };
  for (const auto& [row, file, bundle] : cases) EXPECT_EQ(row.BundleNameOfFile(file), bundle) << file;
}

TEST_F(LoadingTest, KeepsTheRecentAndTheIndispensable) {
  G::ResourceCategories().Load(R"([{"Type": "Effect", "CacheCapacity": 2, "PcLoadType": "Resources"}])");
  PreLoader& loader = G::PreLoader();
  loader.Load<ObjectTemplate>(kEffect, "a");
  loader.Load<ObjectTemplate>(kEffect, "b");
  EXPECT_FALSE(loader.Load<Sprite>(kEffect, "a"));
  loader.Load<ObjectTemplate>(kEffect, "c");
  EXPECT_TRUE(loader.IsAlreadyCaching(kEffect, "a"));
  EXPECT_FALSE(loader.IsAlreadyCaching(kEffect, "b"));

  loader.PreloadAsIndispensable<ObjectTemplate>(kEffect, "b");
  loader.ClearCache(kEffect);
  EXPECT_FALSE(loader.IsAlreadyCaching(kEffect, "a"));
  EXPECT_TRUE(loader.PreloadAsync<ObjectTemplate>(kEffect, "b").Completed());
  loader.ClearAllCache();
  EXPECT_FALSE(loader.HasCache(kEffect));
}

TEST_F(LoadingTest, EachCategoryTableReplacesTheLastUnlessItIsFaulty) {
  ResourceCategoryTable& table = G::ResourceCategories();
  table.Load(R"([{"Type": "Effect", "CacheCapacity": 2}, {"Type": "Map", "CacheCapacity": 1}])");
  table.Load(R"([{"Type": "Effect", "CacheCapacity": 3}])");
  EXPECT_EQ(table[kEffect].CacheCapacity, 3);
  EXPECT_FALSE(table.Find(ResourceCategoryType::Map));

  for (const char* faulty : {R"([{"Type": "Map"}, {"Type": "Map"}])", R"([{"Type": "Map")"}) {
    EXPECT_THROW(table.Load(faulty), SerializationError);
    EXPECT_EQ(table[kEffect].CacheCapacity, 3);
    EXPECT_FALSE(table.Find(ResourceCategoryType::Map));
  }
}

TEST_F(LoadingTest, AMissingAssetIsLoggedAndNeverLeavesAnybodyWaiting) {
  ExpectError("missing");
  // How the category loads, the name, and then what the engine found.
  ExpectError("AssetBundle missing: IconRune/missing.png: no such file");
  AllowErrors("Bundle info not found");
  ExpectError("There is no resource category None");
  ExpectError("ProcessPreloadPool() : The template failed to load.");
  EXPECT_FALSE(G::ResourceManager().LoadSprite(ResourceCategoryType::IconRune, "missing"));
  EXPECT_FALSE(G::ResourceManager().Instantiate(kEffect, "missing"));
  EXPECT_THROW(G::PoolMananger().SpawnEffect("missing"), ContentError);

  AsyncGroupHandle loads;
  loads.Add(G::PreLoader().PreloadAsync<Sprite>(ResourceCategoryType::None, "a"));
  loads.Add(G::PoolMananger().PreloadPoolAsync({kEffect, "missing", 1}));
  EXPECT_EQ(loads.Progress(), 0.5f);
  Step(2);
  EXPECT_TRUE(loads.Completed());
}

// A template's component is found only on its copies, and a copy that lacks it is a fault of the content.
TEST_F(LoadingTest, AComponentLoadFindsTheTemplateAndItsCopiesCarryTheComponent) {
  AllowErrors("missing");
  Assets.Files["Effect/bank.xml"] = "<AudioController/>";
  ResourceManager& resources = G::ResourceManager();
  const auto bank = resources.LoadComponent<AudioController>(kEffect, "bank");
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank.Instantiate().GetNode().Name, "bank");
  EXPECT_THROW(resources.LoadComponent<AudioController>(kEffect, "a").Instantiate(), std::logic_error);
  EXPECT_FALSE(resources.LoadComponent<AudioController>(kEffect, "missing"));

  const auto found = G::AppTasks().Start(resources.ProcessLoadComponent<AudioController>(kEffect, "bank"));
  const auto missing = G::AppTasks().Start(resources.ProcessLoadComponent<AudioController>(kEffect, "missing"));
  Step(3);
  ASSERT_TRUE(found.IsOver() && missing.IsOver());
  EXPECT_TRUE(found.TakeResult().value_or(ComponentTemplate<AudioController>()));
  EXPECT_FALSE(missing.TakeResult().value_or(ComponentTemplate<AudioController>()));
}

// A category that can keep nothing is a fault of the table; whoever asks still hears the end of the load.
TEST_F(LoadingTest, ACategoryThatKeepsNothingStillEndsEveryLoad) {
  ExpectError("Capacity should be greater than zero");
  AllowErrors("The template failed to load");
  G::ResourceCategories().Load(R"([{"Type": "Effect", "CacheCapacity": 0, "PcLoadType": "Resources"}])");
  EXPECT_FALSE(G::ResourceManager().Load<ObjectTemplate>(kEffect, "a"));

  AsyncGroupHandle loads;
  loads.Add(G::PreLoader().PreloadAsync<ObjectTemplate>(kEffect, "a"));
  loads.Add(G::PoolMananger().PreloadPoolAsync({kEffect, "b", 1}));
  const auto spawn = G::AppTasks().Start(G::PoolMananger().ProcessSpawnEffect("c", true));
  Step(3);
  EXPECT_TRUE(loads.Completed());
  ASSERT_TRUE(spawn.IsOver());
  EXPECT_FALSE(spawn.TakeResult().value_or(PooledRef()));

  // What must stay loaded does not depend on the recent ones.
  G::PreLoader().PreloadAsIndispensable<ObjectTemplate>(kEffect, "a");
  EXPECT_TRUE(G::ResourceManager().Load<ObjectTemplate>(kEffect, "a"));
}

TEST_F(LoadingTest, ACategorysBundleClosesOnlyOnceNothingOfItIsKept) {
  constexpr auto kSpells = ResourceCategoryType::IconSpell;
  AssetBundleManager& bundles = G::AssetBundleManager();
  PreLoader& loader = G::PreLoader();
  SpritePtr icon = G::ResourceManager().LoadSprite(kSpells, "120001");
  ASSERT_TRUE(icon);
  ASSERT_TRUE(bundles.IsLoaded("icon_spell"));

  loader.UnloadAssetBundleIfUnused(kSpells);
  EXPECT_TRUE(bundles.IsLoaded("icon_spell"));
  loader.ClearCache(kSpells);
  loader.UnloadAssetBundleIfUnused(kSpells);
  EXPECT_FALSE(bundles.IsLoaded("icon_spell"));

  // A picture still in use outlives its bundle; once let go, it is read again from the reopened bundle.
  EXPECT_EQ(G::ResourceManager().LoadSprite(kSpells, "120001"), icon);
  EXPECT_FALSE(bundles.IsLoaded("icon_spell"));
  loader.ClearCache(kSpells);
  icon.reset();
  EXPECT_TRUE(G::ResourceManager().LoadSprite(kSpells, "120001"));
  EXPECT_TRUE(bundles.IsLoaded("icon_spell"));
}

TEST_F(LoadingTest, PoolsHandOutTheOldestCopyAndIgnoreALateReturn) {
  const PooledRef first = G::PoolMananger().SpawnEffect("a"), second = G::PoolMananger().SpawnEffect("a");
  Node* const node = first.Get();
  first.Despawn();
  second.Despawn();
  EXPECT_FALSE(node->ActiveSelf());

  const PooledRef again = G::PoolMananger().SpawnEffect("a");
  EXPECT_EQ(again.Get(), node);
  EXPECT_FALSE(first);
  first.Despawn();
  EXPECT_TRUE(again->ActiveSelf());

  ChangeScene();
  EXPECT_FALSE(again);
  EXPECT_TRUE(G::PoolMananger().SpawnEffect("a"));
}

// A waiting copy needs no template, so a spawn costs no load however the caches have moved on meanwhile.
TEST_F(LoadingTest, PoolsLoadATemplateOnlyForANewCopy) {
  PoolMananger& pools = G::PoolMananger();
  PreLoader& loader = G::PreLoader();
  pools.PreloadPool({kEffect, "a", 1});
  loader.ClearCache(kEffect);
  EXPECT_TRUE(pools.SpawnEffect("a"));
  EXPECT_FALSE(loader.IsAlreadyCaching(kEffect, "a"));
  EXPECT_TRUE(pools.SpawnEffect("a"));
  EXPECT_TRUE(loader.IsAlreadyCaching(kEffect, "a"));

  Node& parent = Node::Create("Parent");
  const auto spawn = G::AppTasks().Start(pools.ProcessSpawn({kEffect, "b"}, &parent, false));
  Step(3);
  ASSERT_TRUE(spawn.IsOver());
  const PooledRef copy = spawn.TakeResult().value_or(PooledRef());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Parent(), &parent);
  EXPECT_FALSE(copy->ActiveSelf());
}

// Going under a parent or back into the pool moves nothing in the world, except that a returned copy waits at the
// origin.
TEST_F(LoadingTest, APooledCopyKeepsItsPlaceInTheWorldAcrossParents) {
  Node& parent = Node::Create("Parent");
  parent.SetPosition({5, 0, 0});
  parent.SetLocalScale(2);
  const PooledRef copy = G::PoolMananger().Spawn({kEffect, "a"}, &parent);
  EXPECT_EQ(copy->Parent(), &parent);
  EXPECT_EQ(copy->Position(), Vec3(0));
  EXPECT_EQ(copy->LocalPosition(), Vec3(-2.5f, 0, 0));
  EXPECT_EQ(copy->LocalScale(), Vec3(0.5f));

  copy->SetLocalPosition({1, 0, 0});
  copy->SetLocalScale(1);
  Node& instance = *copy;
  copy.Despawn();
  EXPECT_FALSE(instance.ActiveSelf());
  EXPECT_EQ(instance.Parent()->Name, "Effect");
  EXPECT_EQ(instance.Position(), Vec3(0));
  EXPECT_EQ(instance.LocalScale(), Vec3(2));
}

TEST_F(LoadingTest, OnlyKeptSoundBanksOutliveTheirScene) {
  ResourceManager& resources = G::ResourceManager();
  resources.LoadAudioController("LoginScene_BGM", false);
  int loaded = 0;
  for (int i = 0; i < 2; ++i) resources.LoadAudioControllerAsync("Common_UI", true, [&] { ++loaded; });
  EXPECT_TRUE(resources.FindAudioController("LoginScene_BGM"));

  ChangeScene();
  EXPECT_EQ(loaded, 2);
  EXPECT_FALSE(resources.FindAudioController("LoginScene_BGM"));
  const Ref<AudioController> kept = resources.FindAudioController("Common_UI");
  EXPECT_TRUE(kept);
  resources.ClearAllAudioController();
  Step();
  EXPECT_FALSE(kept);
}

// A bank that is not to be kept is made again even beside a kept one of its name; a missing bank, the built-in one
// included, is named in the log and never reported as loaded.
TEST_F(LoadingTest, AnUnkeptBankIsMadeAfreshAndAMissingOneIsNamed) {
  AllowErrors();
  ResourceManager& resources = G::ResourceManager();
  int loaded = 0;
  const auto count = [&] { ++loaded; };
  resources.LoadAudioControllerAsync("Common_UI", true, count);
  Step(3);
  const Ref<AudioController> kept = resources.FindAudioController("Common_UI");
  ASSERT_TRUE(kept);

  resources.LoadAudioControllerAsync("Common_UI", false, count);
  Step(3);
  EXPECT_EQ(loaded, 2);
  const Ref<AudioController> fresh = resources.FindAudioController("Common_UI");
  EXPECT_TRUE(fresh && fresh != kept);
  resources.LoadAudioControllerAsync("Common_UI", true, count);
  Step(3);
  EXPECT_EQ(loaded, 3);
  EXPECT_EQ(resources.FindAudioController("Common_UI"), fresh.Get());
  resources.LoadAudioController("Common_UI", false);
  EXPECT_EQ(resources.FindAudioController("Common_UI"), fresh.Get());
  // Only the kept one goes with the clearing; the later one is still found until its scene ends.
  resources.ClearAllAudioController();
  Step();
  EXPECT_FALSE(kept);
  EXPECT_EQ(resources.FindAudioController("Common_UI"), fresh.Get());

  LogCapture log;
  resources.LoadAudioControllerAsync("Nothing_BGM", false, count);
  Step(3);
  EXPECT_TRUE(log.Contains("Failed to load audiocontroller - audiocontroller_nothing_bgm"));

  Assets.Fallback = nullptr;
  EXPECT_NO_THROW(resources.LoadAudioController("LoginScene_BGM", false));
  EXPECT_TRUE(log.Contains("Failed to load audiocontroller - LoginScene_BGM"));
  resources.LoadAudioControllerAsync("LoginScene_BGM", false, count);
  Step(3);
  EXPECT_TRUE(log.Contains("Failed to load audiocontroller - Templates/AudioController_LoginScene_BGM"));
  EXPECT_FALSE(resources.FindAudioController("LoginScene_BGM"));
  EXPECT_EQ(loaded, 3);
}

}  // namespace
}  // namespace velmor
