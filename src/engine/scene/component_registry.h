// The component classes that templates can name. Each folder with components has one function that lists them, and
// whoever sets up the engine calls it:
//
//   void RegisterHomeComponents(ComponentRegistry& registry) { registry.Add<FreeChestSlot, NormalChestSlot>(); }
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/service.h"
#include "engine/scene/component_table.h"
#include "engine/scene/component_type.h"

namespace velmor {

class ComponentRegistry {
 public:
  // Each under its class's name. Adding a class again changes nothing.
  template <std::derived_from<Component>... Classes>
  void Add() {
    (Insert(typeid(Classes), Describe<Classes>()), ...);
  }

  // From now on a template that names the first class gets the second, which derives from it.
  void Substitute(const std::string& name, const std::string& subclass) { _byName.at(name) = _byName.at(subclass); }

  const ComponentType* Find(std::string_view name) const;
  // Null when the component's own class was never added.
  const ComponentType* TypeOf(const Component& component) const;

 private:
  template <class Class>
  static ComponentType Describe() {
    ComponentType type{.Create = []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); }};
    ComponentTable<Class> table(type.Members, [](Component& self) -> Class& { return static_cast<Class&>(self); });
    Class::Describe(table);
    return type;
  }

  void Insert(const std::type_info& info, ComponentType type);

  std::unordered_map<std::type_index, ComponentType> _types;
  std::map<std::string, const ComponentType*, std::less<>> _byName;
};

namespace G {
inline ComponentRegistry& Components() { return Installed<ComponentRegistry>::Get(); }
}  // namespace G

}  // namespace velmor
