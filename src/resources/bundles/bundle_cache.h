// The downloaded bundles on the disk. A copy is known by its name, version and CRC, not by where it came from, so a new
// list fetches only what has changed. Every read checks the CRC again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/asset_bundle_list.h"

namespace velmor {

class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // Whether these are the very bytes that the list describes.
  static bool Matches(const AssetBundleInfo& info, std::string_view bytes);

  // None when there is no sound copy.
  std::optional<std::string> Read(const AssetBundleInfo& info) const;
  // Throws when the disk refuses.
  void Store(const AssetBundleInfo& info, std::string_view bytes) const;
  void KeepOnly(const std::vector<AssetBundleInfo>& bundles) const;

  // Helps to tell a full disk from a bad connection.
  void LogState(int64_t totalBundleSize) const;

 private:
  std::filesystem::path PathOf(const AssetBundleInfo& info) const;
  std::vector<std::filesystem::path> Files() const;

  std::filesystem::path _folder;
};

}  // namespace velmor
