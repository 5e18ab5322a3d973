/*
 * Hands out copies from the pool of their category and makes one only when none is waiting.
 * Requests go through `PoolOf`, which finds or builds the category's node, then through the pool,
 * and end in `HandOut`, which sets parent and active state. The spawn variants differ in how they
 * treat a missing template: `Spawn` throws, while `TrySpawn` and `ProcessSpawn` return an empty
 * handle. Preloading fills the same pools in advance.
 */
#include "resources/pools/pool_mananger.h"

#include <fmt/format.h>

#include "core/log.h"
#include "engine/render/effects/trail.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_graph.h"
#include "resources/resource_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("PoolMananger");
constexpr std::string_view kRootName = "SpawnPools";

}  // namespace

PoolMananger::PoolMananger() : _tasks(G::Engine().Tasks()) {}

void PoolMananger::PreloadPool(const ResourceInfo& info) {
  Preload(info, G::ResourceManager().Load<ObjectTemplate>(info.CategoryType, info.ResourceName), "PreloadPool");
}

Task PoolMananger::ProcessPreloadPool(ResourceInfo info) {
  const auto loaded = co_await G::ResourceManager().ProcessLoad<ObjectTemplate>(info.CategoryType, info.ResourceName);
  // A load that ends without a value is treated like a missing template, and `Preload` logs it.
  Preload(info, loaded.value_or(nullptr), "ProcessPreloadPool");
}

void PoolMananger::Preload(const ResourceInfo& info, const ObjectTemplatePtr& loaded, std::string_view function) {
  if (loaded) return PoolOf(info.CategoryType).Preload(*loaded, info.Count);
  kLog.GameErrorFormat(function, "The template failed to load.", "Category={0}, Template={1}",
                       EnumName(info.CategoryType), info.ResourceName);
}

PooledRef PoolMananger::Spawn(const SpawnRequest& request, Node* parent, bool activate) {
  SpawnPool& pool = PoolOf(request.CategoryType);
  Node* queued = pool.Spawn(request.Name);
  // If `GetTemplate` throws, no copy has been made or taken from the queue.
  return HandOut(queued ? *queued : pool.InstantiateAndSpawn(*GetTemplate(request)), parent, activate);
}

PooledRef PoolMananger::TrySpawn(const SpawnRequest& request, Node* parent, bool activate) {
  SpawnPool& pool = PoolOf(request.CategoryType);
  if (Node* queued = pool.Spawn(request.Name)) return HandOut(*queued, parent, activate);
  const auto loaded = G::ResourceManager().Load<ObjectTemplate>(request.CategoryType, request.Name);
  return loaded ? HandOut(pool.InstantiateAndSpawn(*loaded), parent, activate) : PooledRef();
}

// The request is taken by value and the parent as a `Ref`, because both are used again after the
// wait, when the caller's originals may be gone.
ValueTask<PooledRef> PoolMananger::ProcessSpawn(SpawnRequest request, Ref<Node> parent, bool activate) {
  if (Node* queued = PoolOf(request.CategoryType).Spawn(request.Name))
    co_return HandOut(*queued, parent.Get(), activate);
  const auto loaded = co_await G::ResourceManager().ProcessLoad<ObjectTemplate>(request.CategoryType, request.Name);
  const ObjectTemplatePtr objectTemplate = loaded.value_or(nullptr);
  if (!objectTemplate) co_return PooledRef();
  // The scene, and the pools with it, may have changed while it loaded.
  co_return HandOut(PoolOf(request.CategoryType).InstantiateAndSpawn(*objectTemplate), parent.Get(), activate);
}

ValueTask<PooledRef> PoolMananger::ProcessSpawnEffect(std::string name, bool activate) {
  // With an empty parent the effect stays under its pool until the caller places it.
  const PooledRef effect =
      (co_await ProcessSpawn({ResourceCategoryType::Effect, name}, {}, activate)).value_or(PooledRef());
  if (effect) DisableTrailRenderersInChildren(*effect);
  co_return effect;
}

ObjectTemplatePtr PoolMananger::GetTemplate(const SpawnRequest& request) {
  auto loaded = G::PreLoader().Load<ObjectTemplate>(request.CategoryType, request.Name);
  if (!loaded) throw ContentError(AssetName(request.CategoryType, request.Name) + ": the template failed to load");
  return loaded;
}

// The handle is taken first, so that it tests false when the copy's own hooks give it back on activation.
PooledRef PoolMananger::HandOut(Node& instance, Node* parent, bool activate) {
  const PooledRef spawned = instance;
  if (parent) instance.SetParent(parent);
  // Activation comes after the move, so hooks that run on it find the copy under its final parent.
  instance.SetActive(activate);
  return spawned;
}

SpawnPool& PoolMananger::PoolOf(ResourceCategoryType type) {
  // The root ends with its scene, and the next scene may bring one of its own.
  if (!_spawnPoolRoot) _spawnPoolRoot = G::SceneGraph().Find(kRootName);
  if (!_spawnPoolRoot) _spawnPoolRoot = &Node::Create(std::string(kRootName));
  const std::string name(EnumName(type));
  Node* node = _spawnPoolRoot->Find(name);
  // Both the node and its `SpawnPool` are made on first use, and later calls find the same node by
  // the category's name. Renaming that node while the scene runs would start a second, empty pool.
  return (node ? *node : Node::Create(name, _spawnPoolRoot.Get())).GetOrAddComponent<SpawnPool>();
}

}  // namespace velmor
