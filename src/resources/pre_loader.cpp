/*
 * Loads sprites and templates and keeps them by category in two caches: one without a limit for
 * `Keep::Always`, and one of a set capacity for `Keep::WhileRecent`. Both load paths look in the
 * caches first and otherwise go through `LoadInternal` and `Store`, which notes the current
 * scene's number. `ForgetScene` uses that number to drop entries when a scene's assets are
 * unloaded. A `ContentError` leaves `LoadAsset` with more detail, but `LoadAssetAsync` logs it
 * instead.
 */
#include "resources/pre_loader.h"

#include <fmt/format.h>

#include "core/log.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "resources/bundles/asset_bundle_manager.h"

namespace velmor {

constexpr Logger kLog("PreLoader");

PreLoader::PreLoader() : _tasks(G::Engine().Tasks()) { G::Scenes().UnloadingAssets.Add(this, &PreLoader::ForgetScene); }

bool PreLoader::IsAlreadyCaching(ResourceCategoryType type, const std::string& name) {
  return FindCached(type, name, Keep::WhileRecent) != nullptr;
}

void PreLoader::ClearModelCache(const std::string& patchedModel) {
  const auto models = _cache.find(ResourceCategoryType::Character);
  if (models != _cache.end()) models->second.Remove(patchedModel);
}

void PreLoader::ClearAllCache() {
  _cache.clear();
  _indispensableCache.clear();
}

void PreLoader::ForgetScene(int sceneNumber) {
  const auto isOfScene = [&](const Entry& entry) {
    // The cache's own pointer counts as one, so 2 or more means that somebody else still uses the
    // asset, and its entry stays even though its scene is going.
    const long holders = std::visit([](const auto& asset) { return asset.use_count(); }, entry.Loaded);
    return entry.SceneNumber == sceneNumber && holders <= 1;
  };
  for (auto& [type, cache] : _cache) cache.RemoveIf(isOfScene);
  for (auto& [type, cache] : _indispensableCache) {
    std::erase_if(cache, [&](const auto& named) { return isOfScene(named.second); });
  }
}

void PreLoader::UnloadAssetBundleIfUnused(ResourceCategoryType type, std::string_view resourceName) const {
  const auto bundle = G::ResourceCategories()[type].BundleName(resourceName);
  if (bundle && !HasCache(type)) G::AssetBundleManager().UnloadAssetBundle(*bundle);
}

PreLoader::Asset PreLoader::LoadInternal(const Request& request) {
  const std::string assetName = AssetName(request.Type, request.Name);
  if (request.AssetKind == Kind::Sprite) return G::Canvases().LoadSprite(assetName);
  // Reading the template here lets a broken one fail now, inside the callers' `try`, and not later
  // when a copy is made.
  G::Templates().Preload(assetName);
  return std::make_shared<const ObjectTemplate>(assetName, request.Name);
}

PreLoader::Asset PreLoader::LoadAsset(const Request& request, Keep keep) {
  if (const Asset* cached = FindCached(request.Type, request.Name, keep)) return *cached;
  Asset asset;
  try {
    asset = LoadInternal(request);
  } catch (const ContentError& error) {
    // Says first how the category was to be loaded, then what the engine found wrong.
    const ResourceLoadType loadType = G::ResourceCategories()[request.Type].LoadType();
    throw ContentError(fmt::format("{0} {1}: {2}", EnumName(loadType), request.Name, error.what()));
  }
  Store(request, asset, keep);
  return asset;
}

ValueTask<PreLoader::Asset> PreLoader::LoadAssetAsync(Request request, Keep keep) {
  if (const Asset* cached = FindCached(request.Type, request.Name, keep)) co_return *cached;
  // The bundle is loaded over frames first, so that `LoadInternal` finds it ready. A name that
  // belongs to no bundle skips this wait.
  if (const auto bundle = G::ResourceCategories()[request.Type].BundleName(request.Name)) {
    co_await G::AssetBundleManager().LoadAssetBundleAsync(*bundle);
  }
  // Lets the screen that asked draw its frame first.
  co_await NextFrame{};

  Asset asset;
  try {
    asset = LoadInternal(request);
  } catch (const ContentError& error) {
    kLog.Error("{}", error.what());
  }
  Store(request, asset, keep);
  co_return asset;
}

// The permanent cache answers both kinds of request, the recent one only `Keep::WhileRecent`.
// Something cached as recent is therefore loaded again when asked for with `Keep::Always`. The
// pointer leads into the cache, so copy the asset before the cache changes.
const PreLoader::Asset* PreLoader::FindCached(ResourceCategoryType type, const std::string& name, Keep keep) {
  if (const auto kept = _indispensableCache.find(type); kept != _indispensableCache.end()) {
    if (const auto found = kept->second.find(name); found != kept->second.end()) return &found->second.Loaded;
  }
  const auto recent = _cache.find(type);
  if (keep != Keep::WhileRecent || recent == _cache.end()) return nullptr;
  const Entry* entry = recent->second.TryGetValue(name);
  return entry ? &entry->Loaded : nullptr;
}

void PreLoader::Store(const Request& request, const Asset& asset, Keep keep) {
  const Entry entry{asset, SceneNumberNow()};
  if (keep == Keep::Always) {
    _indispensableCache[request.Type][request.Name] = entry;
  } else {
    const int capacity = G::ResourceCategories()[request.Type].CacheCapacity;
    // The capacity counts only when the category's cache is first made; afterwards `try_emplace`
    // returns the existing one unchanged.
    _cache.try_emplace(request.Type, capacity).first->second.Set(request.Name, entry);
  }
}

}  // namespace velmor
