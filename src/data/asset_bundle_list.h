#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/record.h"
#include "data/enums/account.h"

// The list of downloadable bundles, and where it lies on the download server. The packer writes it and the resource
// layer reads it.
namespace velmor {

struct AssetBundleInfo {
  VELMOR_RECORD(AssetBundleInfo);

  std::string Name;
  int Version = 0;
  int64_t Size = 0;
  uint32_t Crc = 0;
  std::string Hash;
  std::vector<std::string> Dependencies;
};

struct AssetBundleListInfo {
  VELMOR_RECORD(AssetBundleListInfo);

  std::string BuildTime;
  std::string BuildTarget;
  int AssetBundleListVersion = 0;
  int64_t TotalBundleSize = 0;
  std::vector<AssetBundleInfo> BundleList;
};

namespace AssetBundleConst {

inline constexpr std::string_view AssetBundleRootPath = "assetbundle";
inline constexpr std::string_view AssetBundleListFile = "bundlelist.json.txt";
inline constexpr std::string_view AssetBundlePlatformAndroid = "android";
inline constexpr std::string_view AssetBundlePlatformIOs = "ios";
inline constexpr std::string_view AssetBundlePlatformWindows = "windows";

std::string_view GetAssetBundlePlatformString(OsType osType);
// assetbundle/android/37
std::string GetAssetBundlePathEachVersion(OsType osType, int bundleListVersion);
// assetbundle/android/37/bundlelist.json.txt
std::string GetAssetBundleListFilePathOnEachVersion(OsType osType, int bundleListVersion);
// assetbundle/android/bundlelist.json.txt
std::string GetAssetBundleListFilePathOnRoot(OsType osType);

}  // namespace AssetBundleConst

}  // namespace velmor
