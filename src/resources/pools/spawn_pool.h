// The pool of one resource category: for each template, a queue of copies that wait, inactive, to be used again. It
// never destroys a copy; they all end with its scene.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "resources/object_template.h"

namespace velmor {

class SpawnPool : public Component {
 public:
  void Preload(const ObjectTemplate& objectTemplate, int count);
  // The copy of that name that has waited longest, still inactive, or null when none waits. It never makes one.
  Node* Spawn(const std::string& objectName);
  // A new copy, handed out at once and never queued. It is still inactive.
  Node& InstantiateAndSpawn(const ObjectTemplate& objectTemplate) { return Create(objectTemplate); }
  void Despawn(Node& instance);

 private:
  Node& Create(const ObjectTemplate& objectTemplate);

  std::map<std::string, std::deque<Ref<Node>>> _objectPools;
};

// Sits on the root of every pooled copy. Its references expire whenever the copy goes back.
class PoolMember : public Component {
 public:
  Ref<SpawnPool> Pool;
  std::string TemplateName;
  bool IsQueued = false;
};

// What to keep of a spawned copy. Unlike a `Ref<Node>` it tests false once the copy is back in its pool, so a late
// caller can neither move nor return what by then belongs to somebody else.
class PooledRef {
 public:
  PooledRef() = default;
  PooledRef(Node& instance) : _member(&instance.Require<PoolMember>()) {}

  explicit operator bool() const { return static_cast<bool>(_member); }
  Node* Get() const { return _member ? &_member->GetNode() : nullptr; }
  Node& operator*() const { return _member->GetNode(); }
  Node* operator->() const { return &_member->GetNode(); }
  bool operator==(const PooledRef&) const = default;

  // Does nothing when the copy is already back or gone.
  void Despawn() const;

 private:
  Ref<PoolMember> _member;
};

}  // namespace velmor
