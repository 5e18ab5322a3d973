// Whatever is loaded by name belongs to a category, and a table says where each category's assets lie and how many of
// them stay loaded. The table comes from a bundle, so no category can be used before the bundles are ready.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/record.h"
#include "core/service.h"

namespace velmor {

// `AssetBundle` is one bundle named by the load path; `AssetBundleEach` a bundle for each asset, named by the load path
// and the asset's name; `Resources` the built-in folder of that path. Nothing loads from the other two.
VELMOR_ENUM(ResourceLoadType, int, None, AssetBundle, AssetBundleEach, AssetDatabase, Resources);

VELMOR_ENUM(ResourceCategoryType, int, None, Effect, Character, Map, AttackObject, BillboardText, MiniStatusUi,
            AudioController, UiCommon, UiGameSceneChampion, UiGameSceneCommon, UiGameSceneEmotion, UiGameSceneSpell,
            UiMainSceneCommon, UiMainSceneDeck, UiMainSceneGuild, UiMainSceneShop, UiTutorialScene, IconChest,
            IconCommon, IconGuild, IconMap, IconNationalFlag, IconPlayer, IconReward, IconRune, IconSpell,
            IconUltimateSpell, IconTier, IconUnit, IconActiveSkill, IconPassiveSkill, IllustCampaignGroup, IllustChest,
            IllustShopEventSlot, IllustShopSlot, IllustTutorial, IllustUnitBanner, IllustUnitCard, IllustUnit,
            IllustUnitBackground, IllustUnitFull, UiTemplateCommon, UiTemplateDialog, UiTemplateGameScene,
            UiTemplateMainScene, UiTemplatePage, EffectUiCommon, EffectUiGameScene, UiModelSummoner, UiModelChest);

struct ResourceCategory {
  ResourceCategoryType Type{};
  int CacheCapacity = 0;
  std::string Extension;
  ResourceLoadType EditorLoadType{};
  std::string EditorLoadPath;
  ResourceLoadType MobileLoadType{};
  std::string MobileLoadPath;
  ResourceLoadType PcLoadType{};
  std::string PcLoadPath;
  std::string SceneName;
  VELMOR_RECORD(ResourceCategory);

  ResourceLoadType LoadType() const { return PcLoadType; }
  const std::string& LoadPath() const { return PcLoadPath; }
  // None when the category does not come from bundles.
  std::optional<std::string> BundleName(std::string_view resourceName) const;
  // The same for a file that the engine asks for: the resource's name with the extension that the engine gives it. The
  // name may hold dots of its own, as the packer keeps them.
  std::optional<std::string> BundleNameOfFile(std::string_view file) const;
};

class ResourceCategoryTable {
 public:
  // Throws, and keeps the rows it had, when the text is faulty or lists a category twice.
  void Load(std::string_view json);

  const ResourceCategory* Find(ResourceCategoryType type) const;
  // Throws when there is no such row.
  const ResourceCategory& operator[](ResourceCategoryType type) const;

 private:
  std::map<ResourceCategoryType, ResourceCategory> _rows;
};

// A request to have that many instances of a template ready in its pool.
struct ResourceInfo {
  ResourceCategoryType CategoryType{};
  std::string ResourceName;
  int Count = 0;
};

// The name by which the engine, and so a template, knows a resource: "IconRune/130001".
std::string AssetName(ResourceCategoryType type, std::string_view resourceName);

namespace G {
inline ResourceCategoryTable& ResourceCategories() { return Installed<ResourceCategoryTable>::Get(); }
}  // namespace G

}  // namespace velmor
