#include "engine/scene/component_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <ranges>

#include "core/text/strings.h"
#include "engine/scene/component_registry.h"

namespace velmor {

const Member* ComponentType::FindValue(std::string_view name) const {
  for (const Member& member : Members | std::views::reverse) {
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
    if (!type || (!suffix.empty() && type->Name != prefix)) continue;
    if (const Member* member = type->FindValue(suffix.empty() ? prefix : suffix)) return {component.get(), member};
  }
  return {};
}

std::string ShortTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  const size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace velmor
