/*
 * Turns the JSON category table into rows keyed by type, and tells from a row which bundle an
 * asset lies in. A load fills a fresh map and puts it in place only once every row was accepted,
 * so a throw on the way leaves the lookups as they were. A row handed out by pointer or reference
 * lasts only until the next load that succeeds.
 */
#include "resources/resource_category.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/records/json_helper.h"

namespace velmor {

VELMOR_FIELDS(ResourceCategory, Type, CacheCapacity, Extension, EditorLoadType, EditorLoadPath, MobileLoadType,
              MobileLoadPath, PcLoadType, PcLoadPath, SceneName);

std::optional<std::string> ResourceCategory::BundleName(std::string_view resourceName) const {
  if (LoadType() == ResourceLoadType::AssetBundle) return LoadPath();
  // Nothing is put between the two, so the path has to end in its own separator: "icons/" and
  // "130001" give "icons/130001".
  if (LoadType() == ResourceLoadType::AssetBundleEach) return LoadPath() + std::string(resourceName);
  return std::nullopt;
}

// Only the last extension is cut, and any folder in front: "a/rune.v2.png" asks for "rune.v2".
std::optional<std::string> ResourceCategory::BundleNameOfFile(std::string_view file) const {
  return BundleName(std::filesystem::path(file).stem().native());
}

void ResourceCategoryTable::Load(std::string_view json) {
  std::map<ResourceCategoryType, ResourceCategory> rows;
  for (const auto& row : JsonHelper::DeserializeObject<std::vector<ResourceCategory>>(json)) {
    if (!rows.emplace(row.Type, row).second) {
      throw SerializationError(fmt::format("The resource category {} is listed twice.", EnumName(row.Type)));
    }
  }
  _rows = std::move(rows);
}

const ResourceCategory* ResourceCategoryTable::Find(ResourceCategoryType type) const {
  const auto found = _rows.find(type);
  return found == _rows.end() ? nullptr : &found->second;
}

const ResourceCategory& ResourceCategoryTable::operator[](ResourceCategoryType type) const {
  const ResourceCategory* row = Find(type);
  if (!row) throw std::out_of_range(fmt::format("There is no resource category {}.", EnumName(type)));
  return *row;
}

std::string AssetName(ResourceCategoryType type, std::string_view resourceName) {
  return fmt::format("{}/{}", EnumName(type), resourceName);
}

}  // namespace velmor
