/*
 * Copies a node with everything below it in two passes. The first makes the nodes and components
 * and records each original with its copy, and the second copies the members. Only after the first
 * pass can a reference be redirected to a node that comes later in the tree.
 */
#include <stdexcept>

#include "engine/scene/component_registry.h"
#include "engine/scene/connection.h"
#include "engine/scene/node.h"
#include "engine/scene/unfinished_node.h"

namespace velmor {
namespace {

const ComponentType& RegisteredType(const Component& component) {
  const ComponentType* type = G::Components().TypeOf(component);
  if (!type) throw std::logic_error("Cannot clone a " + component.TypeName() + ", which is not registered");
  return *type;
}

void CopyMembers(Component& from, Component& to, const CloneMap& copies) {
  for (const Member& member : RegisteredType(from).Members) {
    if (!member.Operations || !member.Operations->Copy) continue;
    // Each visit hands its value to a callback, so nesting them gives Copy both values at once.
    member.Visit(from, Member::Access::Look, [&](void* original) {
      member.Visit(to, Member::Access::Change, [&](void* copy) { member.Operations->Copy(original, copy, copies); });
    });
  }
  Connection::CopyAll(from, to, copies);
}

}  // namespace

Node& Node::Clone(Node* parent) const {
  UnfinishedNode root(Name, parent);
  CloneMap copies;
  std::vector<std::pair<Component*, Component*>> components;

  const auto copyTree = [&](const auto& self, const Node& from, Node& to) -> void {
    to.Tag = from.Tag;
    to._layer = from._layer;
    to.CopyPose(from);
    copies[&from] = &to;
    for (const auto& component : from._components) {
      Component& copy = to.Attach(RegisteredType(*component).Create());
      copies[component.get()] = &copy;
      components.emplace_back(component.get(), &copy);
    }
    for (const Node& child : from.Children()) {
      // If the new parent lies inside the tree being cloned, the unfinished copy can turn up among
      // the children, and without this test it would be copied into itself without end.
      if (child._isDestroyed || &child == &*root) continue;
      Node& copy = Create(child.Name, &to);
      // The copy has no components yet, so none of its own needs to be synchronised.
      copy.SetActive(child._activeSelf);
      self(self, child, copy);
    }
  };
  copyTree(copyTree, *this, *root);
  for (const auto& [from, to] : components) CopyMembers(*from, *to, copies);
  // The root takes over its original's active state only now, when all members are copied.
  return root.Finish(_activeSelf);
}

}  // namespace velmor
