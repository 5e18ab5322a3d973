/*
 * Builds the nodes of an expanded blueprint below an inactive root in three passes. MakeTree
 * creates all nodes and components, Configure then sets and binds the components' members, and
 * OnBuilt is called last. The order matters because a reference or handler may lead to any node of
 * the tree. The list of made nodes carries each plan and its node from one pass to the next, and
 * an error is reported with its place in the template.
 */
#include "engine/scene/templates/builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/strings.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/connection.h"
#include "engine/scene/templates/node_attributes.h"

namespace velmor {

class TreeBuilder {
 public:
  explicit TreeBuilder(Node& root) : _root(root) {}

  bool Build(const Blueprint& blueprint) {
    MakeTree(blueprint, _root);
    // Nodes come in the order they were made, a parent before its children.
    for (const auto& [plan, node] : _made) Configure(*plan, *node);
    for (const auto& [plan, node] : _made) {
      for (const auto& component : node->Components()) {
        Try(plan->Where, *node, G::Components().TypeOf(*component)->Name, [&] { component->OnBuilt(); });
      }
    }
    return _isRootActive;
  }

 private:
  void MakeTree(const Blueprint& plan, Node& node) {
    _made.emplace_back(&plan, &node);
    for (const std::string& name : plan.Components) {
      const ComponentType* type = G::Components().Find(name);
      if (!type) Fail(plan.Where, node, fmt::format("{} is neither a widget nor a registered component", name));
      node.Attach(type->Create());
    }
    // The order of this table decides in which order the settings are applied, not their order in
    // the template.
    for (const NodeAttribute& attribute : NodeAttributes()) {
      const auto setting = std::ranges::find(plan.Settings, attribute.Name, &Setting::Name);
      if (setting == plan.Settings.end() || !IsNodeAttribute(node, attribute.Name)) continue;
      Try(setting->Where, node, setting->Name, [&] {
        // The root has to stay inactive until it is finished, so its own setting is only
        // remembered and returned by Build.
        if (&node == &_root && attribute.Name == "active") return ReadAttribute({setting->Value}, _isRootActive);
        attribute.Apply({setting->Value}, node);
      });
    }
    // Create copies the parent's layer and activity, so the parent's attributes are applied before
    // its children are made.
    for (const Blueprint& child : plan.Children) MakeTree(child, Node::Create(child.Name, &node));
  }

  void Configure(const Blueprint& plan, Node& node) {
    // Members that the template sets itself. The second loop leaves them out, as binding by name
    // would overwrite the chosen target or fail for want of a node with the member's name.
    std::vector<ComponentMember> given;
    for (const Setting& setting : plan.Settings) {
      if (IsNodeAttribute(node, setting.Name)) continue;
      Try(setting.Where, node, setting.Name, [&] {
        // FindTarget throws inside Try, so an unknown attribute is reported at the place where it
        // was written.
        given.push_back(FindTarget(plan, node, setting.Name));
        Set(given.back(), {setting.Value, &node, &_root});
      });
    }
    for (const auto& component : node.Components()) {
      const ComponentType& type = *G::Components().TypeOf(*component);
      for (const Member& member : type.Members) {
        if (!member.Operations || !member.Operations->BindByName) continue;
        if (std::ranges::count(given, ComponentMember{component.get(), &member}) > 0) continue;
        Try(plan.Where, node, type.Name + "." + std::string(member.Name), [&] { BindByName(*component, member); });
      }
    }
  }

  static ComponentMember FindTarget(const Blueprint& plan, const Node& node, std::string_view attribute) {
    if (const ComponentMember found = FindMember(node, attribute); found.Field) return found;
    // Only for the message: components Image and Button give "Image or Button".
    const std::string holders = plan.Components.empty() ? "a plain node" : Join(plan.Components, " or ");
    throw std::invalid_argument("not an attribute of " + holders);
  }

  static void Set(const ComponentMember& target, const Attribute& attribute) {
    const ValueOperations& operations = *target.Field->Operations;
    if (operations.Connect) {
      // A signal's value is a list of calls, and each becomes a connection of its own, so one
      // signal can have several handlers.
      for (const std::string_view call : attribute.Items()) {
        Connection{target.Field, Handler::Find(*attribute.Owner, call)}.Make(*target.Holder);
      }
    } else {
      target.Field->Visit(*target.Holder, Member::Access::Change,
                          [&](void* value) { operations.Read(attribute, value); });
    }
  }

  static void BindByName(Component& component, const Member& member) {
    member.Visit(component, Member::Access::Change, [&](void* value) {
      // A false result becomes an exception, to which Try adds the node, the member and the place.
      if (member.Operations->BindByName(component.GetNode(), member.Name, value)) return;
      throw std::invalid_argument("no node of that name and type lies below");
    });
  }

  template <class Action>
  void Try(const Origin& where, const Node& node, std::string_view subject, const Action& action) const {
    try {
      action();
    } catch (const std::exception& error) {
      Fail(where, node, fmt::format("{}: {}", subject, error.what()));
    }
  }

  [[noreturn]] void Fail(const Origin& where, const Node& node, std::string_view message) const {
    // The length of the part of the path above the root, which says nothing about the template.
    // With the root at "Canvas/Shop" it is 11 - 4 = 7, so "Canvas/Shop/Buy" is reported as
    // "Shop/Buy".
    const size_t outside = _root.Path().size() - _root.Name.size();
    where.Fail(fmt::format("{}: {}", node.Path().substr(outside), message));
  }

  Node& _root;
  bool _isRootActive = true;
  // Points into the blueprint, which must therefore outlive the builder.
  std::vector<std::pair<const Blueprint*, Node*>> _made;
};

bool BuildBlueprint(const Blueprint& blueprint, Node& root) { return TreeBuilder(root).Build(blueprint); }

}  // namespace velmor
