// Finds the node that a reference in a template means. Every name of a path may lie at any depth below the one before
// it, and the nearest match wins, so that wrapping part of a layout in a panel or a row breaks no accessor.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/attribute.h"
#include "engine/scene/node.h"

namespace velmor {

// What a reference can point at.
struct BindingTarget {
  bool (*Accepts)(const Node&);
  const std::type_info& Type;
};

// Null when nothing below `start` matches. Throws when two nodes match equally well.
Node* FindNearest(Node& start, std::string_view path, const BindingTarget& target);

// For a path written in an attribute: searched below the owner, then below each of its ancestors in the template. "."
// is the owner and ".." its parent. Throws when nothing matches, or two nodes match equally well.
Node& BindPath(const Attribute& path, const BindingTarget& target);
// As above; a path that ends in "/*" gives all the fitting children of its node.
std::vector<Node*> BindPaths(const Attribute& paths, const BindingTarget& target);

// For a member without an attribute: its own name, with "_" read as "/", searched below the owner. A member that is
// named after its type, or "Accessor", may also mean the owner itself. Null when nothing matches.
Node* BindName(Node& owner, std::string_view member, const BindingTarget& target);

template <class T>
T* TargetOn(Node* node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node ? node->GetComponent<T>() : nullptr;
  }
}

template <class T>
BindingTarget TargetOfType() {
  return {[](const Node& node) { return TargetOn<T>(const_cast<Node*>(&node)) != nullptr; }, typeid(T)};
}

// An empty text leaves the reference empty.
template <class T>
void ReadAttribute(const Attribute& attribute, Ref<T>& value) {
  value = attribute.Text.empty() ? nullptr : TargetOn<T>(&BindPath(attribute, TargetOfType<T>()));
}

template <class T>
void ReadAttribute(const Attribute& attribute, std::vector<Ref<T>>& values) {
  values.clear();
  for (Node* node : BindPaths(attribute, TargetOfType<T>())) values.push_back(TargetOn<T>(node));
}

}  // namespace velmor
