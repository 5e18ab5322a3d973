/*
 * Sorts assets into built-in files, loose files and bundles, all kept in memory until Write.
 * OutputFiles then turns them into one map from relative path to bytes, zipping each bundle and
 * describing it in the bundle list. Write compares that map with the folder and touches only what
 * differs.
 */
#include "pack/package.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/io/compression.h"
#include "core/io/file.h"
#include "core/records/json_helper.h"
#include "data/asset_bundle_list.h"
#include "pack/sources.h"
#include "pack/zip_writer.h"

namespace velmor::pack {

namespace fs = std::filesystem;

namespace {

constexpr int kListVersion = 1;

void Add(Package::Files& files, std::string_view place, const std::string& name, std::string bytes) {
  // emplace keeps the first asset and reports false when the name is taken, so a duplicate is
  // never silently replaced.
  if (!files.emplace(name, std::move(bytes)).second) {
    throw std::runtime_error(fmt::format("There are two assets named {} in {}.", name, place));
  }
}

// Halving the checksum keeps the version from turning negative as an int: 0xffffffff becomes
// 0x7fffffff.
AssetBundleInfo Describe(const std::string& name, std::string_view archive) {
  const auto crc = Crc32(AsBytes(archive));
  // The version follows the content, so a client downloads a bundle again exactly when it has changed.
  return {.Name = name,
          .Version = static_cast<int>(crc >> 1),
          .Size = static_cast<int64_t>(archive.size()),
          .Crc = crc,
          .Hash = fmt::format("{:08x}", crc)};
}

}  // namespace

Package::Package(const Json& resourceCategories) {
  for (const Json& row : resourceCategories.AsArray()) {
    _categories[row.At("Type").AsString()] = {row.At("PcLoadType").AsString(), row.At("PcLoadPath").AsString()};
  }
}

void Package::AddAsset(const std::string& group, const std::string& file, std::string bytes) {
  const auto found = _categories.find(group);
  // A group without a category is built in under its own name: "a.png" of group "Extra" ends up as
  // "builtin/Extra/a.png".
  const auto [loadType, loadPath] = found != _categories.end() ? found->second : Destination{"Resources", group};
  if (loadType == "AssetBundle") {
    AddToBundle(loadPath, file, std::move(bytes));
  } else if (loadType == "AssetBundleEach") {
    // The path and the stem are joined as they are, so the category must bring its own slash:
    // "ui/" and "Shop.png" make the bundle "ui/Shop".
    AddToBundle(loadPath + fs::path(file).stem().string(), file, std::move(bytes));
  } else {
    AddBuiltIn(fs::path(loadPath) / file, std::move(bytes));
  }
}

void Package::AddBuiltIn(const std::string& path, std::string bytes) {
  Add(_builtIn, "the built-in resources", path, std::move(bytes));
}

void Package::AddToBundle(const std::string& bundle, const std::string& file, std::string bytes) {
  // The first asset for a bundle creates it.
  Add(_bundles[bundle], bundle, file, std::move(bytes));
}

void Package::AddLoose(const std::string& path, std::string bytes) {
  Add(_loose, "the content folder", path, std::move(bytes));
}

Package::Files Package::OutputFiles() const {
  Files output = _loose;
  for (const auto& [path, bytes] : _builtIn) output["builtin/" + path] = bytes;

  const std::string platform(AssetBundleConst::AssetBundlePlatformWindows);
  const fs::path bundleFolder = fs::path("bundles") / platform;
  AssetBundleListInfo list{.BuildTarget = platform, .AssetBundleListVersion = kListVersion};
  for (const auto& [name, files] : _bundles) {
    // The reference stays valid while more entries are added, because a std::map does not move its
    // elements.
    const std::string& archive = output[bundleFolder / name] = WriteZip(files);
    list.TotalBundleSize += list.BundleList.emplace_back(Describe(name, archive)).Size;
  }
  output[bundleFolder / AssetBundleConst::AssetBundleListFile] =
      JsonHelper::SerializeObject(list, JsonFormat::Indented, {.WriteDefaults = true});
  return output;
}

void Package::Write(const fs::path& folder) const {
  // Everything is built before the folder is touched, so a failure here leaves the old output as
  // it was.
  Files pending = OutputFiles();
  for (const SourceFile& existing : ReadTree(folder)) {
    // Files the package lacks are deleted and identical ones are dropped from `pending`, which
    // leaves just the new and changed ones to write.
    const auto found = pending.find(existing.Path.lexically_relative(folder));
    if (found == pending.end()) {
      fs::remove(existing.Path);
    } else if (found->second == existing.Bytes) {
      pending.erase(found);
    }
  }
  for (const auto& [path, bytes] : pending) WriteFileAtomically(folder / path, bytes, FileAccess::Public);
}

}  // namespace velmor::pack
