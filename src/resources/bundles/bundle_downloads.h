// The two transfers from the bundle storage. Each logs why it failed, and is cancelled with its task.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/tasks/task.h"
#include "data/asset_bundle_list.h"

namespace velmor {

struct ListDownload {
  bool IsError = true;
  AssetBundleListInfo List;
};

ValueTask<ListDownload> DownloadBundleList(std::string url);

// Gives the bytes of an archive that matches `info`, or an empty string. It may take any time as long as bytes keep
// coming; `onProgress` is told every frame how many have.
ValueTask<std::string> DownloadBundle(std::string url, AssetBundleInfo info, std::function<void(uint64_t)> onProgress);

}  // namespace velmor
