/*
 * Routes a file name to the built-in folder or to an asset bundle, by the category that the name
 * starts with. Names without a known category are looked up whole under "builtin". A file that
 * cannot be supplied gives an empty result.
 */
#include "resources/content_source.h"

#include "core/io/file.h"
#include "core/io/untrusted.h"
#include "core/text/strings.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/resource_category.h"

namespace velmor {
namespace {

const ResourceCategory* FindCategory(std::string_view group) {
  const auto type = ParseEnum<ResourceCategoryType>(group);
  const auto* table = Installed<ResourceCategoryTable>::Find();
  // Without an installed table no category is found, so `Read` falls back to the built-in files.
  return type && table ? table->Find(*type) : nullptr;
}

}  // namespace

std::optional<std::string> ContentSource::Read(std::string_view file) {
  const auto [group, name] = SplitOnce(file, '/');
  const ResourceCategory* category = FindCategory(group);
  if (!category) return ReadBuiltIn(file);
  if (category->LoadType() == ResourceLoadType::Resources) {
    // Here the category's own path replaces the group.
    return ReadBuiltIn(std::filesystem::path(category->LoadPath()) / name);
  }
  const auto bundle = category->BundleNameOfFile(name);
  return bundle ? G::AssetBundleManager().TryLoadAsset(*bundle, std::string(name)) : std::nullopt;
}

std::optional<std::string> ContentSource::ReadBuiltIn(const std::filesystem::path& file) const {
  // Names are put together from tables, which the server can patch.
  if (!IsSafeRelativePath(file.native())) return std::nullopt;
  return ReadFileText(_folder / "builtin" / file);
}

}  // namespace velmor
