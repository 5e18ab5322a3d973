/*
 * Keeps the tree of nodes consistent while it is built, moved, switched on or off and taken apart.
 * Each node is owned by one list, its parent's children or the graph's roots, and Siblings picks
 * that list from the parent pointer, so pointer and list must agree whenever it is called. Changes
 * of activity go through RefreshActivity, which settles the flags before it synchronises
 * components. Destroyed nodes are only queued here, and the scene graph frees them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_graph.h"

namespace velmor {

Node::Node(SceneGraph& graph, std::string name)
    : Name(std::move(name)), _graph(graph), _instanceId(++graph._lastInstanceId) {}

Node::~Node() { ExpireRefs(); }

Node& Node::Create(std::string name, Node* parent) {
  auto owned = std::unique_ptr<Node>(new Node(parent ? parent->_graph : G::SceneGraph(), std::move(name)));
  Node& node = *owned;
  // Siblings chooses its list by the parent, so the parent must be set before the node is stored.
  node._parent = parent;
  node.Siblings().push_back(std::move(owned));
  if (parent) {
    // A child of an inactive parent starts inactive. It has no components yet, so no hook has to
    // run for this.
    node._layer = parent->_layer;
    node._activeInHierarchy = parent->_activeInHierarchy;
    parent->NotifyChildrenChanged();
  }
  return node;
}

void Node::Destroy() {
  // The old flag tells whether the node is queued already, so a second call adds nothing.
  if (!std::exchange(_isDestroyed, true)) _graph._destroyedNodes.push_back(this);
}

void Node::KeepAcrossScenes() {
  // ClearScene checks the flag on roots only, so a node below another one would still go with its
  // parent.
  SetParent(nullptr);
  _isPersistent = true;
}

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range("No such layer: " + std::to_string(layer));
  _layer = layer;
}

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  if (Parent()) Parent()->NotifyChildrenChanged();
  RefreshActivity();
}

// The whole subtree changes state before any hook runs, so a hook sees a consistent tree and may change it freely.
void Node::RefreshActivity() {
  // These are references rather than pointers because an earlier hook may end a component that
  // comes later in the list.
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const auto& component : affected) {
    if (component) component->Synchronise();
  }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && (!Parent() || Parent()->_activeInHierarchy);
  // Nodes below depend on this result alone, so an unchanged result ends the walk. Switching on a
  // child of an inactive parent, for example, gives false before and after.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  // Children come first, so that a component's hooks can already use, or still be served by, those it refers to.
  for (const auto& child : _children) child->SpreadActivity(affected);
  for (const auto& component : _components) affected.push_back(component.get());
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
  if (parent == Parent()) return;
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument("A node cannot go below itself: " + Path());
  // The world pose depends on the old parent, so it is read before the node is detached.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();

  // Detach finds the node through its old parent, so the pointer changes only afterwards.
  auto owned = Detach();
  _parent = parent;
  Siblings().push_back(std::move(owned));
  Moved();
  Reshaped();
  if (keepWorldPose) {
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 6 below a parent of scale 2 needs a local scale of 3. If an axis of the
    // parent is 0, no local scale can restore the old one, and the division is skipped.
    const bool isFlat = parentScale.x * parentScale.y * parentScale.z == 0;
    if (!isFlat) SetLocalScale(scale / parentScale);
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }
  if (parent) parent->NotifyChildrenChanged();
  RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (Parent() && Parent()->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this, &std::unique_ptr<Node>::get) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  // The index is the place after the move, and one out of range goes to the nearest end. In A B C
  // D, moving A to 2 rotates the first three and gives B C A D; moving D to 1 gives A D B C.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  if (Parent()) Parent()->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->Name != name) continue;
    // Siblings may share a name, so when the rest of the path is not found below one of them, the
    // next is tried.
    if (Node* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw std::out_of_range("No node " + std::string(path) + " below " + Path());
  return *node;
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + Name : Name; }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // The component must know its node before it is synchronised, since its hooks may run then.
  attached._node = this;
  if (Parent()) Parent()->NotifyChildrenChanged();
  attached.Synchronise();
  return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + ShortTypeName(type));
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const { return Parent() ? Parent()->_children : _graph._roots; }

std::unique_ptr<Node> Node::Detach() {
  // The parent pointer still names the old parent on return. The caller either sets a new one or
  // lets the returned owner destroy the node.
  const auto place = Siblings().begin() + SiblingIndex();
  auto owned = std::move(*place);
  Siblings().erase(place);
  if (Parent()) Parent()->NotifyChildrenChanged();
  return owned;
}

void Node::NotifyChildrenChanged() {
  // This walks the live list, so OnChildrenChanged must not add components to this same node.
  for (const auto& component : _components) component->OnChildrenChanged();
}

void Node::NotifyRectChanged() {
  for (const auto& component : _components) component->OnRectChanged();
  if (Parent()) Parent()->NotifyChildrenChanged();
}

}  // namespace velmor
