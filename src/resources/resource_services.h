#pragma once

#include <filesystem>

#include "battle/skills/descriptions/skill_description_helper.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/content_source.h"
#include "resources/pools/pool_mananger.h"
#include "resources/resource_manager.h"

namespace velmor {

// Every long-lived object of this layer, installed and connected. It needs the engine and the event bus. Once the
// bundles are initialised, `DataFiles::LoadClientOnlyTables` makes the categories usable.
class ResourceServices : public Referable {
 public:
  ResourceServices(const ContentSource& content, const std::filesystem::path& dataFolder);

 private:
  void DropStaleAssets(const std::string& patchedBundle);

  Service<ResourceCategoryTable> _categories;
  Service<AssetBundleManager> _bundles;
  Service<PreLoader> _preLoader;
  Service<ResourceManager> _resourceManager;
  Service<PoolMananger> _pools;
  Service<SkillDescriptionHelper> _skillDescriptions;
};

}  // namespace velmor
