#include "data/asset_bundle_list.h"

namespace velmor {

VELMOR_FIELDS(AssetBundleInfo, Name, Version, Size, Crc, Hash, Dependencies);

VELMOR_FIELDS(AssetBundleListInfo, BuildTime, BuildTarget, AssetBundleListVersion, TotalBundleSize, BundleList);

}  // namespace velmor
