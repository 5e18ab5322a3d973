// The one place where a category's assets are loaded and kept. Each category has two caches: one that never evicts,
// for what a battle or a screen cannot do without, and one for everything else that keeps the most recently used. `T`
// is `ObjectTemplate` or `Sprite`; an asset of the other kind is handed out as null. When the engine unloads what a
// scene left behind (`Engine::UnloadUnusedAssets`), both caches give back what was loaded for that scene, and keep what
// earlier scenes loaded, which is what the menu and the background preloads need.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/collections/least_recently_used_cache.h"
#include "core/tasks/task_host.h"
#include "engine/canvas/drawing/sprite.h"
#include "resources/async_handle.h"
#include "resources/object_template.h"
#include "resources/resource_category.h"

namespace velmor {

class PreLoader : public Referable {
 public:
  PreLoader();

  // Throws when the asset is missing or broken.
  template <class T>
  std::shared_ptr<const T> Load(ResourceCategoryType type, const std::string& name) {
    return As<T>(LoadAsset({type, name, KindOf<T>()}, Keep::WhileRecent));
  }
  template <class T>
  void PreloadAsIndispensable(ResourceCategoryType type, const std::string& name) {
    LoadAsset({type, name, KindOf<T>()}, Keep::Always);
  }

  // These always end. What is cached costs no frame; a failure is logged, and remembered as null.
  template <class T>
  ValueTask<std::shared_ptr<const T>> LoadAsync(ResourceCategoryType type, std::string name) {
    co_return As<T>((co_await LoadAssetAsync({type, name, KindOf<T>()}, Keep::WhileRecent)).value_or(Asset()));
  }
  template <class T>
  AsyncHandle PreloadAsync(ResourceCategoryType type, const std::string& name) {
    return _tasks.Start(LoadAssetAsync({type, name, KindOf<T>()}, Keep::WhileRecent));
  }
  template <class T>
  AsyncHandle PreloadAsIndispensableAsync(ResourceCategoryType type, const std::string& name) {
    return _tasks.Start(LoadAssetAsync({type, name, KindOf<T>()}, Keep::Always));
  }

  // Whether either cache of the category exists, even empty.
  bool HasCache(ResourceCategoryType type) const { return _cache.contains(type) || _indispensableCache.contains(type); }
  bool IsAlreadyCaching(ResourceCategoryType type, const std::string& name);

  // Both leave what is indispensable.
  void ClearModelCache(const std::string& patchedModel);
  void ClearCache(ResourceCategoryType type) { _cache.erase(type); }
  void ClearAllCache();
  // What was loaded for that scene (`SceneLoader`).
  void ForgetScene(int sceneNumber);

  // Closes the bundle that the resource lies in, unless its category is still cached.
  void UnloadAssetBundleIfUnused(ResourceCategoryType type, std::string_view resourceName = {}) const;

 private:
  using Asset = std::variant<ObjectTemplatePtr, SpritePtr>;
  struct Entry {
    Asset Loaded;
    int SceneNumber = 0;
  };
  enum class Kind { Template, Sprite };
  enum class Keep { WhileRecent, Always };

  struct Request {
    ResourceCategoryType Type;
    std::string Name;
    Kind AssetKind;
  };

  template <class T>
  static constexpr Kind KindOf() {
    return std::is_same_v<T, Sprite> ? Kind::Sprite : Kind::Template;
  }
  template <class T>
  static std::shared_ptr<const T> As(const Asset& asset) {
    const auto* held = std::get_if<std::shared_ptr<const T>>(&asset);
    return held ? *held : nullptr;
  }

  static Asset LoadInternal(const Request& request);
  Asset LoadAsset(const Request& request, Keep keep);
  ValueTask<Asset> LoadAssetAsync(Request request, Keep keep);
  const Asset* FindCached(ResourceCategoryType type, const std::string& name, Keep keep);
  void Store(const Request& request, const Asset& asset, Keep keep);

  std::map<ResourceCategoryType, LeastRecentlyUsedCache<std::string, Entry>> _cache;
  std::map<ResourceCategoryType, std::map<std::string, Entry>> _indispensableCache;
  TaskHost _tasks;
};

namespace G {
inline velmor::PreLoader& PreLoader() { return Installed<velmor::PreLoader>::Get(); }
}  // namespace G

}  // namespace velmor
