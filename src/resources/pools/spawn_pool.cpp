/*
 * Keeps copies in circulation: `Create` makes and marks one, `Despawn` resets and queues it, and
 * `Spawn` takes it out again. The `PoolMember` on each copy records its pool, its template and
 * whether it is queued, and so decides whether a return is accepted. Queues are keyed by the
 * template's name, so renaming a copy does not lose its place.
 */
#include "resources/pools/spawn_pool.h"

#include "core/log.h"

namespace velmor {

constexpr Logger kLog("SpawnPool");

void SpawnPool::Preload(const ObjectTemplate& objectTemplate, int count) {
  for (int i = 0; i < count; ++i) Despawn(Create(objectTemplate));
}

Node* SpawnPool::Spawn(const std::string& objectName) {
  const auto found = _objectPools.find(objectName);
  if (found == _objectPools.end()) return nullptr;
  auto& queue = found->second;
  while (!queue.empty()) {
    Node* instance = queue.front().Get();
    queue.pop_front();
    // A queued copy can have been destroyed meanwhile; its entry is already popped and is just
    // skipped.
    if (!instance || instance->IsDestroyed()) continue;
    instance->Require<PoolMember>().IsQueued = false;
    return instance;
  }
  return nullptr;
}

void SpawnPool::Despawn(Node& instance) {
  auto* member = instance.GetComponent<PoolMember>();
  if (!member || member->Pool != this) {
    return kLog.GameErrorFormat("Despawn", "ObjectPool does not exist.", "ObjectName={0}", instance.Name);
  }
  if (member->IsQueued) return kLog.Warn("Despawn Fail : Already despawned. ({0})", instance.Name);

  // First, so that the copy's own hooks cannot return it a second time.
  member->IsQueued = true;
  member->ExpireRefs();
  instance.SetActive(false);
  instance.SetParent(&GetNode());
  instance.SetPosition({});
  _objectPools[member->TemplateName].push_back(&instance);
}

Node& SpawnPool::Create(const ObjectTemplate& objectTemplate) {
  _objectPools.try_emplace(objectTemplate.Name);
  Node& instance = objectTemplate.InstantiateInactive(&GetNode());
  instance.SetPosition({});
  auto& member = instance.AddComponent<PoolMember>();
  member.Pool = this;
  member.TemplateName = objectTemplate.Name;
  return instance;
}

void PooledRef::Despawn() const {
  if (!_member) return;
  if (_member->Pool) {
    _member->Pool->Despawn(_member->GetNode());
  } else {
    // With the pool gone there is no queue to return to, so the copy ends here.
    _member->GetNode().Destroy();
  }
}

}  // namespace velmor
