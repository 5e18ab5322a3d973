/*
 * Keeps each component type under its class and finds it by name through pointers into that map.
 * An unordered_map does not move its elements as it grows, so the pointers stay valid.
 */
#include "engine/scene/component_registry.h"

#include <stdexcept>

namespace velmor {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
  const auto found = _types.find(typeid(component));
  return found == _types.end() ? nullptr : &found->second;
}

void ComponentRegistry::Insert(const std::type_info& info, ComponentType type) {
  if (_types.contains(info)) return;
  type.Name = ShortTypeName(info);
  // Names carry no namespace, so equally named classes from two namespaces clash here.
  if (Find(type.Name)) throw std::logic_error("Two component classes are named " + type.Name);
  const ComponentType& stored = _types.emplace(info, std::move(type)).first->second;
  _byName.emplace(stored.Name, &stored);
}

}  // namespace velmor
