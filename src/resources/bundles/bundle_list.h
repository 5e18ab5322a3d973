#pragma once

#include <string_view>

#include "data/asset_bundle_list.h"

namespace velmor {

// Reads a bundle list, which comes from outside. Throws SerializationError unless it has bundles, and all of them have
// distinct and harmless names, a plausible size, and dependencies that exist and form no cycle.
AssetBundleListInfo DeserializeAssetBundleListInfo(std::string_view text);

}  // namespace velmor
