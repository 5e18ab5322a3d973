// What the engine knows about a component class at run time: how to make one, and its members by name. The template
// loader, clips and cloning work from this alone. component_table.h fills it from a class's `VELMOR_COMPONENT` line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/math/vector.h"
#include "core/ref.h"
#include "core/type_name.h"

namespace velmor {

class Component;
class Node;
struct Attribute;

// What a signal or a clip event hands to a handler. Text is converted to the handler's parameter type.
using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;
using HandlerCall = std::function<void(const HandlerArgument&)>;

// From the nodes and components of a tree to those of its copy.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

// What can be done with a value of one type. The operations that make no sense for it are null.
struct ValueOperations {
  void (*Read)(const Attribute&, void* value) = nullptr;
  void (*Copy)(const void* from, void* to, const CloneMap&) = nullptr;
  // References only. Tells whether the member is bound or may stay empty.
  bool (*BindByName)(Node& owner, std::string_view name, void* value) = nullptr;
  // Signals only.
  void (*Connect)(void* signal, Component& listener, HandlerCall call) = nullptr;
  // What clips can animate, as up to four numbers.
  Vec4 (*ParseNumbers)(std::string_view text) = nullptr;
  Vec4 (*ToNumbers)(const void* value) = nullptr;
  void (*FromNumbers)(Vec4 numbers, void* value) = nullptr;
};

struct Member {
  enum class Access { Look, Change };
  using Visitor = std::function<void(void* value)>;

  std::string_view Name;
  // Values have these two, handlers only `Call`.
  const ValueOperations* Operations = nullptr;
  std::function<void(Component&, Access, const Visitor&)> Visit;
  std::function<void(Component&, const HandlerArgument&)> Call;
};

struct ComponentType {
  std::string Name;
  std::unique_ptr<Component> (*Create)() = nullptr;
  std::vector<Member> Members;

  // In any case and without a private member's underscore. A subclass's member hides its base's.
  const Member* FindValue(std::string_view name) const;
  const Member* FindHandler(std::string_view name) const;
};

struct ComponentMember {
  Component* Holder = nullptr;
  const Member* Field = nullptr;
  bool operator==(const ComponentMember&) const = default;
};

// The value of that name on the first of the node's components that has one, or on the one named in "Component.member".
ComponentMember FindMember(const Node& node, std::string_view name);

}  // namespace velmor
