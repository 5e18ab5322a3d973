// One object of the scene: a name, a transform, ordered children and the components that make it do something. A
// parent owns its children and the scene graph owns the roots, so a node is made with `Create` or from a template and
// ended with `Destroy`. Keep a `Ref<Node>` across frames, never a pointer.
#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/ref.h"
#include "engine/scene/transform.h"

namespace velmor {

class Component;
class SceneGraph;

// Whether a search goes into nodes that are switched off.
enum class Inactive { Skip, Include };

class Node final : public Referable, public Transform {
 public:
  std::string Name;
  std::string Tag;

  // At the parent's origin and on its layer; without a parent, a root of the current scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node();

  // A deep copy with the same local pose. It takes what the components' tables list; references and handlers that
  // point into the copied tree point into the copy.
  Node& Clone(Node* parent) const;

  // Takes effect at the end of the frame; until then the node is still there and still a child.
  void Destroy();
  bool IsDestroyed() const { return _isDestroyed; }
  // Makes the node a root that outlives scene changes.
  void KeepAcrossScenes();

  int InstanceId() const { return _instanceId; }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Runs the hooks of the whole subtree before it returns.
  void SetActive(bool active);

  Node* Parent() const { return static_cast<Node*>(_parent); }
  // Becomes the last child, or a root. It stays where it is in the world unless `keepWorldPose` is false.
  void SetParent(Node* parent, bool keepWorldPose = true);
  // Also true for the node itself.
  bool IsWithin(const Node& ancestor) const;

  // A range of `Node&`. Adding, moving or reordering children invalidates it; `Destroy` does not.
  auto Children() const {
    return _children | std::views::transform([](const std::unique_ptr<Node>& child) -> Node& { return *child; });
  }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // By names joined with "/", inactive nodes included. `Find` gives null where `At` throws.
  Node* Find(std::string_view path) const;
  Node& At(std::string_view path) const;
  // From the root down, for messages.
  std::string Path() const;

  // When the node is active, `OnCreate` and `OnEnable` have run by the time this returns.
  template <class T, class... Arguments>
  T& AddComponent(Arguments&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // `T` is a component class or an interface that components implement.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <class T>
  T& Require() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }
  // Null when there is no such node or it has no `T`.
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->GetComponent<T>() : nullptr;
  }

  // These three look at the node itself first.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !Parent() ? found : Parent()->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    const Node* node = FindFirst([](Node& candidate) { return candidate.GetComponent<T>() != nullptr; }, inactive);
    return node ? node->GetComponent<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    ForEach([&](Node& node) { node.CollectComponents(all); }, inactive);
    return all;
  }

  // Both walk this node and its descendants, a node before its children. The tree must not change meanwhile.
  template <std::predicate<Node&> Test>
  Node* FindFirst(const Test& test, Inactive inactive = Inactive::Skip) {
    if (test(*this)) return this;
    for (const auto& child : _children) {
      if (!child->_activeSelf && inactive == Inactive::Skip) continue;
      if (Node* found = child->FindFirst(test, inactive)) return found;
    }
    return nullptr;
  }
  template <std::invocable<Node&> Visit>
  void ForEach(const Visit& visit, Inactive inactive = Inactive::Skip) {
    FindFirst([&](Node& node) { return visit(node), false; }, inactive);
  }

 private:
  friend Component;
  friend SceneGraph;
  friend class UnfinishedNode;
  friend Transform;

  Node(SceneGraph& graph, std::string name);

  template <class T>
  void CollectComponents(std::vector<T*>& all) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::vector<std::unique_ptr<Node>>& Siblings() const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void NotifyChildrenChanged();
  void NotifyRectChanged();

  SceneGraph& _graph;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  int _instanceId;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _isPersistent = false;
  bool _isDestroyed = false;
};

}  // namespace velmor
