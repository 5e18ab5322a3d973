/*
 * Turns a bundle list into open archives. A list, remote or packaged, fills the map of known
 * bundles and closes whatever was open. The remote path then drops stale cached copies and
 * downloads what is missing, and later loads open bundles from that cache, dependencies first. A
 * list must be in use before any load, since names outside the map are refused. Opening is
 * synchronous and uses only the disk; just the initialisation and the asynchronous load go to the
 * network.
 */
#include "resources/bundles/asset_bundle_manager.h"

#include <fmt/format.h>

#include "core/events/event_system.h"
#include "core/io/file.h"
#include "core/io/untrusted.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/text/format.h"
#include "core/time/time_source.h"
#include "engine/scene/engine.h"
#include "resources/bundles/bundle_downloads.h"
#include "resources/bundles/bundle_list.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr std::string_view kPlatform = AssetBundleConst::AssetBundlePlatformWindows;
// Anything smaller is fetched without a word.
constexpr uint64_t kNoticeableDownloadSize = 3 << 20;

}  // namespace

AssetBundleManager::AssetBundleManager(const std::filesystem::path& packagedFolder, std::filesystem::path cacheFolder)
    : _localAssetBundlePath(packagedFolder / kPlatform), _cache(std::move(cacheFolder)), _tasks(G::Engine().Tasks()) {}

ValueTask<bool> AssetBundleManager::ProcessInitAssetBundleFromRemote(std::string remoteUrl) {
  const double startTime = G::TimeSource().RealTime();
  // An empty argument keeps the address of an earlier call.
  if (!remoteUrl.empty()) _remoteAssetBundleUrl = fmt::format("{}/{}/", remoteUrl, kPlatform);

  std::optional<ListDownload> download;
  if (_remoteAssetBundleUrl.empty()) {
    kLog.GameError("ProcessDownloadBundleListInfo", "_remoteAssetBundleUrl was not set.");
  } else {
    download = co_await DownloadBundleList(_remoteAssetBundleUrl + std::string(AssetBundleConst::AssetBundleListFile));
  }

  EndAssetLoadingEvent result;
  if (download && !download->IsError) {
    const AssetBundleListInfo& list = download->List;
    UseList(list);
    // Must be set before the downloads start, as the version is part of each bundle's address.
    _loadedAssetBundleListVersion = list.AssetBundleListVersion;
    // Old copies go first, which makes room for the new ones.
    _cache.KeepOnly(list.BundleList);

    std::vector<AssetBundleInfo> patchList = list.BundleList;
    // Reading checks size and CRC, so a damaged copy stays in the patch list just like a missing
    // one.
    std::erase_if(patchList, [this](const AssetBundleInfo& info) { return _cache.Read(info).has_value(); });
    result.Succeeded = patchList.empty() || co_await ProcessDownloadAndCacheAssetBundle(patchList) == true;
    // With five bundles listed, a patch of five counts as all and a patch of two does not.
    result.IsAll = result.Succeeded && patchList.size() == list.BundleList.size();
    if (!result.Succeeded) _cache.LogState(list.TotalBundleSize);
  }
  result.Time = G::TimeSource().RealTime() - startTime;
  result.Version = _loadedAssetBundleListVersion;
  // Raised on failure too; the version is then still the earlier one if no new list was read.
  G::EventSystem().Trigger(result);
  co_return result.Succeeded;
}

ValueTask<bool> AssetBundleManager::ProcessDownloadAndCacheAssetBundle(std::vector<AssetBundleInfo> patchList) {
  uint64_t totalSize = 0;
  for (const AssetBundleInfo& info : patchList) totalSize += info.Size;
  // The limit is inclusive: a patch of exactly 3145728 bytes is announced. Waiting here holds back
  // the first transfer until the notice is over.
  if (totalSize >= kNoticeableDownloadSize && ShowDownloadNotice) {
    const std::string text =
        Nls::Str("게임을 플레이 하려면\n{0} 추가 다운로드가 필요합니다.\n추가 다운로드를 위해서는 WiFi를 권장합니다.");
    co_await ShowDownloadNotice(Nls::Str("추가 컨텐츠 다운로드"), Format(text, FormatBytes(totalSize)));
  }

  OnBundleStarted(totalSize);
  for (const AssetBundleInfo& info : patchList) {
    // The first failure ends the patch. Bundles stored before it stay in the cache, so the next
    // attempt has fewer to fetch.
    if (co_await Download(info) != true) co_return false;
    OnBundlePatched(info.Name);
  }
  co_return true;
}

// Takes its own copy of the info, because the task may run on after its caller has gone. Success
// means that the bytes are in the cache, not that the bundle is open.
ValueTask<bool> AssetBundleManager::Download(AssetBundleInfo info) {
  const auto onProgress = [&](uint64_t received) { OnBundleUpdated(info.Name, received); };
  const auto bytes = co_await DownloadBundle(MakeBundleUrl(info.Name), info, onProgress);
  if (!bytes || bytes->empty()) co_return false;
  _cache.Store(info, *bytes);
  co_return true;
}

bool AssetBundleManager::InitAssetBundleFromLocal() {
  std::string text;
  try {
    text = ReadFileText(_localAssetBundlePath / AssetBundleConst::AssetBundleListFile).value_or("");
    // The text is parsed before the list is replaced, so a list that cannot be read leaves the
    // previous one in use.
    UseList(DeserializeAssetBundleListInfo(text));
    return true;
  } catch (const std::exception&) {
    kLog.GameErrorFormat("ProcessInitAssetBundleFromLocal", "DeserializeAssetBundleListInfo error.", "Length={0}",
                         text.size());
    return false;
  }
}

// Destroys the open bundles, so pointers handed out earlier must not be used afterwards. If a name
// occurs twice in the list, the last entry wins.
void AssetBundleManager::UseList(const AssetBundleListInfo& list) {
  ClearAssetBundle();
  _assetBundleInfoMap.clear();
  for (const AssetBundleInfo& info : list.BundleList) _assetBundleInfoMap[info.Name] = info;
}

// With version 7 loaded, an announced 8 requires a patch and an announced 7 does not.
bool AssetBundleManager::CheckPatchRequired() const {
  return IsRemote() && _loadedAssetBundleListVersion < _patchAssetBundleListVersion;
}

std::string AssetBundleManager::MakeBundleUrl(const std::string& name) const {
  // The stored address already ends in a slash, hence none before the version.
  return fmt::format("{0}{1}/{2}", _remoteAssetBundleUrl, _loadedAssetBundleListVersion, name);
}

const AssetBundle* AssetBundleManager::LoadAssetBundleIncludeDependency(const std::string& name) {
  if (const auto loaded = _loadedAssetBundles.find(name); loaded != _loadedAssetBundles.end()) {
    return loaded->second.get();
  }
  const auto entry = _assetBundleInfoMap.find(name);
  if (entry == _assetBundleInfoMap.end()) {
    kLog.Info("bundle was not found in bunldeInfo.json. {0}", name);
    return nullptr;
  }
  // The results are ignored: a dependency that fails to open is logged but does not stop this
  // bundle. One that is already open returns at once from the lookup above.
  for (const std::string& dependency : entry->second.Dependencies) LoadAssetBundleIncludeDependency(dependency);

  if (IsRemote()) {
    if (_remoteAssetBundleUrl.empty()) {
      kLog.Info("remoteAssetBundleUrl was not set.");
      return nullptr;
    }
    if (auto bundle = AssetBundle::Open(_cache.Read(entry->second).value_or(""))) {
      return (_loadedAssetBundles[name] = std::move(bundle)).get();
    }
    kLog.Info(">>> bundle was not loaded. {0}", MakeBundleUrl(name));
    return nullptr;
  }
  // Unlike cached copies, packaged files are not compared with the size and CRC in the list.
  const auto packagedPath = SafeChildPath(_localAssetBundlePath, name);
  if (auto bundle = AssetBundle::Open(ReadFileText(packagedPath).value_or(""))) {
    return (_loadedAssetBundles[name] = std::move(bundle)).get();
  }
  kLog.Info("bundle was not loaded. {0}", packagedPath.string());
  return nullptr;
}

Task AssetBundleManager::LoadAssetBundleAsync(std::string name) {
  const auto entry = _assetBundleInfoMap.find(name);
  if (entry == _assetBundleInfoMap.end()) {
    kLog.GameErrorFormat("LoadAssetAsync<T>", "Bundle info not found.", "AssetBundleName={0}", name);
    co_return;
  }
  // A copy, because another list may replace the map during the waits below and invalidate the
  // iterator.
  const AssetBundleInfo info = entry->second;
  for (const std::string& dependency : info.Dependencies) co_await LoadAssetBundleAsync(dependency);
  if (LoadAssetBundleIncludeDependency(name) || !IsRemote()) co_return;

  // The download runs on the manager's own host and is kept by name, so a second caller finds it
  // running and waits for the same one.
  if (!_downloadingBundles[name].IsRunning()) _downloadingBundles[name] = _tasks.Start(Download(info));
  co_await _downloadingBundles[name];
  // Tries again now that the copy is stored. After a failed download the bundle stays closed,
  // which callers can see from `IsLoaded`.
  LoadAssetBundleIncludeDependency(name);
}

std::optional<std::string> AssetBundleManager::LoadAsset(const std::string& bundleName, const std::string& assetName) {
  auto bytes = TryLoadAsset(bundleName, assetName);
  // Checked after the attempt, so an asset missing from an open bundle gives none without this
  // error.
  if (!IsLoaded(bundleName)) {
    kLog.GameErrorFormat("LoadAsset<T>", "LoadAsset fail.", "AssetName={0}, AssetBundleName={1}", assetName,
                         bundleName);
  }
  return bytes;
}

std::optional<std::string> AssetBundleManager::TryLoadAsset(const std::string& bundleName,
                                                            const std::string& assetName) {
  const AssetBundle* bundle = LoadAssetBundleIncludeDependency(bundleName);
  return bundle ? bundle->Read(assetName) : std::nullopt;
}

}  // namespace velmor
