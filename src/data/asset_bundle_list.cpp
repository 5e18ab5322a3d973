/*
 * Lists the fields of the bundle records, and builds the relative paths of bundle folders and
 * lists from the root, the platform and, where wanted, the version.
 */
#include "data/asset_bundle_list.h"

#include <fmt/core.h>

namespace velmor {

VELMOR_FIELDS(AssetBundleInfo, Name, Version, Size, Crc, Hash, Dependencies);

VELMOR_FIELDS(AssetBundleListInfo, BuildTime, BuildTarget, AssetBundleListVersion, TotalBundleSize, BundleList);

namespace AssetBundleConst {

std::string_view GetAssetBundlePlatformString(OsType osType) {
  switch (osType) {
    case OsType::IOS:
      return AssetBundlePlatformIOs;
    case OsType::Android:
      return AssetBundlePlatformAndroid;
    case OsType::Windows:
      return AssetBundlePlatformWindows;
    default:
      // Tizen, for one, ends here. The caller gets no error but a path with this word as its
      // folder: assetbundle/notSupportedPlatform/37.
      return "notSupportedPlatform";
  }
}

std::string GetAssetBundlePathEachVersion(OsType osType, int bundleListVersion) {
  return fmt::format("{}/{}/{}", AssetBundleRootPath, GetAssetBundlePlatformString(osType), bundleListVersion);
}

std::string GetAssetBundleListFilePathOnEachVersion(OsType osType, int bundleListVersion) {
  return fmt::format("{}/{}", GetAssetBundlePathEachVersion(osType, bundleListVersion), AssetBundleListFile);
}

// Leaves the version out, so this path can be built before a version is known.
std::string GetAssetBundleListFilePathOnRoot(OsType osType) {
  return fmt::format("{}/{}/{}", AssetBundleRootPath, GetAssetBundlePlatformString(osType), AssetBundleListFile);
}

}  // namespace AssetBundleConst

}  // namespace velmor
