// Knows which bundles there are, brings the cached copies up to date at start-up, and opens bundles on demand. They
// come either from the packaged folder or from the remote storage. An open bundle stays open until it is unloaded;
// what was read from it does not depend on it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/signal.h"
#include "core/service.h"
#include "core/tasks/task_host.h"
#include "resources/bundles/asset_bundle.h"
#include "resources/bundles/bundle_cache.h"

namespace velmor {

VELMOR_ENUM(AssetBundleLoadingType, int, DoNotUse, FromLocal, FromRemote);

// Raised at the end of every remote initialisation, for analytics.
struct EndAssetLoadingEvent {
  double Time = 0;
  // Every bundle was downloaded, as on a first start.
  bool IsAll = false;
  bool Succeeded = false;
  int Version = 0;
};

class AssetBundleManager : public Referable {
 public:
  AssetBundleLoadingType LoadingType = AssetBundleLoadingType::FromRemote;

  // Shows a box with one button that the back key cannot close. A large download starts when the task is over.
  std::function<Task(std::string caption, std::string text)> ShowDownloadNotice;
  // A patch of that many bytes begins.
  Signal<uint64_t> OnBundleStarted;
  // That many bytes of the bundle have arrived so far.
  Signal<const std::string&, uint64_t> OnBundleUpdated;
  // A patch has replaced this bundle, so whatever was kept of the old one is stale.
  Signal<const std::string&> OnBundlePatched;

  AssetBundleManager(const std::filesystem::path& packagedFolder, std::filesystem::path cacheFolder);

  // Reads the remote list and downloads, one at a time, the bundles that are not cached.
  ValueTask<bool> ProcessInitAssetBundleFromRemote(std::string remoteUrl);
  [[nodiscard]] bool InitAssetBundleFromLocal();

  // Of the remote list in use; 0 until one has been read.
  int AssetBundleListVersion() const { return _loadedAssetBundleListVersion; }
  // What the server says the version ought to be.
  void SetPatchAssetBundleListVersion(int version) { _patchAssetBundleListVersion = version; }
  bool CheckPatchRequired() const;

  // Null when the bundle is unknown, or neither packaged nor cached.
  const AssetBundle* LoadAssetBundleIncludeDependency(const std::string& name);
  // The same, but downloads what has gone from the cache. Loads of one bundle at the same time share a download.
  Task LoadAssetBundleAsync(std::string name);
  bool IsLoaded(const std::string& name) const { return _loadedAssetBundles.contains(name); }

  // The asset's bytes, or none. `LoadAsset` logs an error when it is the whole bundle that is missing.
  std::optional<std::string> LoadAsset(const std::string& bundleName, const std::string& assetName);
  std::optional<std::string> TryLoadAsset(const std::string& bundleName, const std::string& assetName);

  void UnloadAssetBundle(const std::string& name) { _loadedAssetBundles.erase(name); }
  void ClearAssetBundle() { _loadedAssetBundles.clear(); }

 private:
  bool IsRemote() const { return LoadingType == AssetBundleLoadingType::FromRemote; }
  std::string MakeBundleUrl(const std::string& name) const;
  void UseList(const AssetBundleListInfo& list);
  ValueTask<bool> ProcessDownloadAndCacheAssetBundle(std::vector<AssetBundleInfo> patchList);
  ValueTask<bool> Download(AssetBundleInfo info);

  std::filesystem::path _localAssetBundlePath;
  std::string _remoteAssetBundleUrl;
  BundleCache _cache;
  int _loadedAssetBundleListVersion = 0;
  int _patchAssetBundleListVersion = 0;
  std::map<std::string, AssetBundleInfo> _assetBundleInfoMap;
  std::map<std::string, std::unique_ptr<AssetBundle>> _loadedAssetBundles;
  std::map<std::string, Task> _downloadingBundles;
  TaskHost _tasks;
};

namespace G {
inline velmor::AssetBundleManager& AssetBundleManager() { return Installed<velmor::AssetBundleManager>::Get(); }
}  // namespace G

}  // namespace velmor
