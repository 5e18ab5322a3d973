/*
 * Finds members by name, reading a type's list backwards so that a later entry wins over an
 * earlier one of the same name. The node-wide search goes through components in order and skips
 * those whose class is not registered.
 */
#include "engine/scene/component_type.h"

#include <ranges>

#include "core/text/strings.h"
#include "engine/scene/component_registry.h"

namespace velmor {

const Member* ComponentType::FindValue(std::string_view name) const {
  for (const Member& member : Members | std::views::reverse) {
    // Only the stored name loses an underscore, and just one: "_title" is found as "Title".
    const std::string_view spelling = member.Name.substr(member.Name.starts_with('_') ? 1 : 0);
    if (member.Operations && EqualsIgnoreCase(spelling, name)) return &member;
  }
  return nullptr;
}

const Member* ComponentType::FindHandler(std::string_view name) const {
  for (const Member& member : Members | std::views::reverse) {
    if (member.Call && member.Name == name) return &member;
  }
  return nullptr;
}

ComponentMember FindMember(const Node& node, std::string_view name) {
  const auto [prefix, suffix] = SplitOnce(name, '.');
  for (const auto& component : node.Components()) {
    const ComponentType* type = G::Components().TypeOf(*component);
    // For "Panel.color" the type name must match "Panel" exactly, case included.
    if (!type || (!suffix.empty() && type->Name != prefix)) continue;
    if (const Member* member = type->FindValue(suffix.empty() ? prefix : suffix)) return {component.get(), member};
  }
  return {};
}

}  // namespace velmor
