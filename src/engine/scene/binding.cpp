/*
 * Searches the node tree for what a path means and asks the BindingTarget whether the last node
 * will do. FindNearest searches below one node; BindPath repeats that from the owner outwards,
 * BindPaths adds lists and wildcards, and BindName makes the path from a member's name. When
 * nothing matches, BindPath throws, while FindNearest and BindName return null.
 */
#include "engine/scene/binding.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component_type.h"

namespace velmor {

// Goes down one level at a time and takes the first level that has a match.
Node* FindNearest(Node& start, std::string_view path, const BindingTarget& target) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Settles the rest of the path below a node whose name fits. Null means that this node is no
  // match after all, and the search goes on.
  const auto follow = [&](Node& node) {
    if (slash != std::string_view::npos) return FindNearest(node, path.substr(slash + 1), target);
    return target.Accepts(node) ? &node : nullptr;
  };
  if (name == ".") return follow(start);
  if (name == "..") return start.Parent() ? follow(*start.Parent()) : nullptr;

  // A level is searched to its end before a match is returned, so that a second match at the same
  // depth is noticed. For "Row/Icon", a Row without a fitting Icon below it is passed over, and a
  // deeper Row may still match.
  for (std::vector<Node*> level{&start}; !level.empty();) {
    std::vector<Node*> below;
    Node* match = nullptr;
    for (const Node* parent : level) {
      for (Node& child : parent->Children()) {
        below.push_back(&child);
        Node* found = child.Name == name ? follow(child) : nullptr;
        if (found && match) throw std::invalid_argument("could mean " + match->Path() + " or " + found->Path());
        if (found) match = found;
      }
    }
    if (match) return match;
    level = std::move(below);
  }
  return nullptr;
}

Node& BindPath(const Attribute& path, const BindingTarget& target) {
  for (Node* scope = path.Owner; scope; scope = scope->Parent()) {
    if (Node* found = FindNearest(*scope, path.Text, target)) return *found;
    if (scope->Name == path.Text && target.Accepts(*scope)) return *scope;
    // The search never leaves the template, and a path that starts with a dot is tried from the
    // owner only.
    if (scope == path.Root || path.Text.starts_with('.')) break;
  }
  throw std::invalid_argument("there is no " + ShortTypeName(target.Type) + " at " + std::string(path.Text));
}

std::vector<Node*> BindPaths(const Attribute& paths, const BindingTarget& target) {
  constexpr std::string_view kAllChildren = "/*";
  std::vector<Node*> nodes;
  for (std::string_view path : paths.Items()) {
    if (!path.ends_with(kAllChildren)) {
      nodes.push_back(&BindPath(paths.With(path), target));
      continue;
    }
    path.remove_suffix(kAllChildren.size());
    // The parent may be any node, since the target applies to its children. If none of them fits,
    // nothing is added and nothing is thrown.
    for (Node& child : BindPath(paths.With(path), TargetOfType<Node>()).Children()) {
      if (target.Accepts(child)) nodes.push_back(&child);
    }
  }
  return nodes;
}

Node* BindName(Node& owner, std::string_view member, const BindingTarget& target) {
  std::string name(member.substr(member.starts_with('_') ? 1 : 0));
  name[0] = static_cast<char>(std::toupper(name[0]));
  // "_home_Icon" gives the name "Home_Icon" and the path "Home/Icon". The path is tried first,
  // then a node that really has the underscore in its name.
  std::string path = name;
  std::ranges::replace(path, '_', '/');

  Node* found = FindNearest(owner, path, target);
  if (!found && path != name) found = FindNearest(owner, name, target);
  if (!found && target.Accepts(owner) && (name == "Accessor" || name == ShortTypeName(target.Type))) found = &owner;
  return found;
}

}  // namespace velmor
