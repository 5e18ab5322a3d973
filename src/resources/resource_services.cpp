/*
 * Sets up the resource layer and keeps its caches in step with the bundles. When a bundle is
 * patched, what was cached from it is dropped, so that the next request loads it anew.
 */
#include "resources/resource_services.h"

#include "engine/scene/templates/template_library.h"
#include "resources/data_files.h"

namespace velmor {
namespace {

constexpr std::string_view kModelBundlePrefix = "models/";

std::optional<std::string> ReadSkillFile(const std::string& fileName) {
  const std::string bundle(SkillDescriptionHelper::kBundleName);
  return DataFiles::LoadFileFromAssetBundle(bundle, fileName, DataFiles::Cipher::Encrypted);
}

}  // namespace

ResourceServices::ResourceServices(const ContentSource& content, const std::filesystem::path& dataFolder)
    : _bundles(content.PackagedBundlesFolder(), dataFolder / "bundles"), _skillDescriptions(ReadSkillFile) {
  // All members exist by now, so the handler can reach every cache that it clears.
  _bundles->OnBundlePatched.Add(this, &ResourceServices::DropStaleAssets);
}

void ResourceServices::DropStaleAssets(const std::string& patchedBundle) {
  // Templates are forgotten whichever bundle changed, while each cache below goes only for its
  // own.
  G::Templates().Forget();
  if (patchedBundle == SkillDescriptionHelper::kBundleName) _skillDescriptions->ClearCache();
  if (patchedBundle == "effects") _preLoader->ClearCache(ResourceCategoryType::Effect);
  if (patchedBundle == "maps") _preLoader->ClearCache(ResourceCategoryType::Map);
  if (patchedBundle.starts_with(kModelBundlePrefix)) {
    // "models/1001" clears the model "1001".
    _preLoader->ClearModelCache(patchedBundle.substr(kModelBundlePrefix.size()));
  }
}

}  // namespace velmor
