// A battle makes and removes the same effects, bars and texts many times a second; they come from here and go back
// here instead. There is one pool for each resource category, under the current scene's "SpawnPools" node.
#pragma once

#include <string>

#include "core/tasks/task_host.h"
#include "resources/async_handle.h"
#include "resources/pools/spawn_pool.h"
#include "resources/resource_category.h"

namespace velmor {

struct SpawnRequest {
  ResourceCategoryType CategoryType{};
  std::string Name;
};

class PoolMananger : public Referable {
 public:
  PoolMananger();

  // A missing template is logged.
  void PreloadPool(const ResourceInfo& info);
  AsyncHandle PreloadPoolAsync(ResourceInfo info) { return _tasks.Start(ProcessPreloadPool(std::move(info))); }

  // A copy that waits in the pool, or else a new one from the template, which only then is loaded. The copy stays where
  // it is in the world when it goes under `parent`, and is activated last. Throws when a new one is needed and the
  // template is missing.
  PooledRef Spawn(const SpawnRequest& request, Node* parent = nullptr, bool activate = true);
  // The same, but a missing template is logged and gives an empty handle.
  PooledRef TrySpawn(const SpawnRequest& request, Node* parent = nullptr, bool activate = true);
  // The same, loading a missing template over frames; an empty handle when it cannot. Without a parent, or when the
  // parent has gone meanwhile, the copy stays under its pool.
  ValueTask<PooledRef> ProcessSpawn(SpawnRequest request, Ref<Node> parent = {}, bool activate = true);
  // Prefer `PooledRef::Despawn`. This is for a copy that returns itself.
  void Despawn(ResourceCategoryType type, Node& instance) { PoolOf(type).Despawn(instance); }

  PooledRef SpawnEffect(std::string name) { return Spawn({ResourceCategoryType::Effect, std::move(name)}); }
  // Its trails are switched off, so that none is drawn from the origin to where the caller puts it.
  ValueTask<PooledRef> ProcessSpawnEffect(std::string name, bool activate = true);

  // Throws when it is missing or broken.
  static ObjectTemplatePtr GetTemplate(const SpawnRequest& request);

 private:
  SpawnPool& PoolOf(ResourceCategoryType type);
  static PooledRef HandOut(Node& instance, Node* parent, bool activate);
  Task ProcessPreloadPool(ResourceInfo info);
  // Logs under the caller's name when there is no template.
  void Preload(const ResourceInfo& info, const ObjectTemplatePtr& loaded, std::string_view function);

  Ref<Node> _spawnPoolRoot;
  TaskHost _tasks;
};

namespace G {
inline velmor::PoolMananger& PoolMananger() { return Installed<velmor::PoolMananger>::Get(); }
}  // namespace G

}  // namespace velmor
