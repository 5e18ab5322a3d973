// Collects the members that a `VELMOR_COMPONENT` line names. Only the files that register components need this; a class
// can also write its `Describe` by hand against it, to give a member another name.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "core/events/signal.h"
#include "engine/scene/attribute.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace velmor {
namespace detail {

// The fallback for plain values, which ignores the map. The overloads below for references are
// more specialised, so overload resolution prefers them.
template <class T>
void CopyValue(const T& from, T& to, const CloneMap&) {
  to = from;
}

// A reference into the copied tree is turned to the counterpart there, while one to something
// outside the tree is not in the map and goes on pointing at the same object.
template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const CloneMap& copies) {
  const auto copy = copies.find(from.Get());
  // The downcast relies on the map pairing each object with a copy of the same class.
  to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
}

template <class T>
void CopyValue(const OptionalRef<T>& from, OptionalRef<T>& to, const CloneMap& copies) {
  // The casts choose the `Ref` overload. Without them this call would pick this same function
  // again and never end.
  CopyValue(static_cast<const Ref<T>&>(from), static_cast<Ref<T>&>(to), copies);
}

template <class T>
void CopyValue(const std::vector<Ref<T>>& from, std::vector<Ref<T>>& to, const CloneMap& copies) {
  // Sized first so that order and length match the source. Each element is then redirected, or
  // not, on its own.
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], copies);
}

template <class T>
bool BindValue(Node& owner, std::string_view name, Ref<T>& value) {
  // The old value is overwritten even when the lookup finds nothing, and the result then reports
  // the member as unbound.
  value = TargetOn<T>(BindName(owner, name, TargetOfType<T>()));
  return static_cast<bool>(value);
}

template <class T>
bool BindValue(Node& owner, std::string_view name, OptionalRef<T>& value) {
  // The inner result is dropped on purpose, since an optional reference may stay empty. The cast
  // avoids calling this overload again.
  BindValue(owner, name, static_cast<Ref<T>&>(value));
  return true;
}

// The fitting children of the node of that name, when there is one.
template <class T>
bool BindValue(Node& owner, std::string_view name, std::vector<Ref<T>>& values) {
  const Node* list = BindName(owner, name, TargetOfType<Node>());
  if (!list) return true;
  for (Node& child : list->Children()) {
    // Matches are appended in child order to whatever the list already holds, and children without
    // a fitting target are passed over.
    if (T* target = TargetOn<T>(&child)) values.push_back(target);
  }
  return true;
}

// `std::same_as` rules out implicit conversions. Otherwise an int or a pointer would pass as a
// bool or float, and `OperationsFor` would take its type for one that clips can animate.
inline Vec4 ToNumbers(std::same_as<float> auto value) { return Vec4(value, 0, 0, 0); }
inline Vec4 ToNumbers(std::same_as<bool> auto value) { return Vec4(value ? 1 : 0, 0, 0, 0); }
inline Vec4 ToNumbers(std::same_as<Vec2> auto value) { return Vec4(value, 0, 0); }
inline Vec4 ToNumbers(std::same_as<Vec3> auto value) { return Vec4(value, 0); }
inline Vec4 ToNumbers(std::same_as<Color> auto value) { return {value.R, value.G, value.B, value.A}; }
inline void FromNumbers(Vec4 numbers, float& value) { value = numbers.x; }
// A number on its way from 0 to 1 stays false until it gets there: 0.99 gives false, 1 gives true.
inline void FromNumbers(Vec4 numbers, bool& value) { value = numbers.x >= 1; }
inline void FromNumbers(Vec4 numbers, Vec2& value) { value = Vec2(numbers); }
inline void FromNumbers(Vec4 numbers, Vec3& value) { value = Vec3(numbers); }
inline void FromNumbers(Vec4 numbers, Color& value) { value = {numbers.r, numbers.g, numbers.b, numbers.a}; }

// The pointer is never read and only selects the overload, so that a signal type lands in the one
// below. The lambdas capture nothing, which lets them become plain function pointers in a constant
// table.
template <class T>
constexpr ValueOperations OperationsFor(const T*) {
  ValueOperations operations;
  operations.Read = [](const Attribute& attribute, void* value) { ReadAttribute(attribute, *static_cast<T*>(value)); };
  operations.Copy = [](const void* from, void* to, const CloneMap& copies) {
    CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
  };
  // Decided at compile time: a type with no `BindValue` overload keeps a null `BindByName`.
  if constexpr (requires(Node& owner, T& value) { BindValue(owner, "", value); }) {
    operations.BindByName = [](Node& owner, std::string_view name, void* value) {
      return BindValue(owner, name, *static_cast<T*>(value));
    };
  }
  // The three number operations are set together or not at all, so testing one of them for null is
  // enough.
  if constexpr (requires(T value) { ToNumbers(value); }) {
    operations.ParseNumbers = [](std::string_view text) { return ToNumbers(ParseAttribute<T>(text)); };
    operations.ToNumbers = [](const void* value) { return ToNumbers(*static_cast<const T*>(value)); };
    operations.FromNumbers = [](Vec4 numbers, void* value) { FromNumbers(numbers, *static_cast<T*>(value)); };
  }
  return operations;
}

template <class... Args>
constexpr ValueOperations OperationsFor(const Signal<Args...>*) {
  return {.Connect = [](void* signal, Component& listener, HandlerCall call) {
    static_cast<Signal<Args...>*>(signal)->Add(&listener, [call = std::move(call)](Args... args) {
      // A signal of one int passes that int on. One without arguments also takes this branch and
      // yields the empty alternative. Two ints fit no alternative, so the handler is called with
      // nothing rather than with part of them.
      if constexpr (std::is_constructible_v<HandlerArgument, Args...>) {
        call(HandlerArgument(args...));
      } else {
        call({});
      }
    });
  }};
}

// One table for each value type. Members keep its address, which stays valid because the table has
// static storage.
template <class T>
inline constexpr ValueOperations kOperations = OperationsFor(static_cast<const T*>(nullptr));

// Text is parsed whatever the parameter type, so "2" reaches an int parameter as 2. Numbers
// convert among themselves, so a float of 2.7 becomes the int 2. An empty argument, or a number
// for a parameter that is neither arithmetic nor an enum, ends in the exception.
template <class T>
T FromArgument(const HandlerArgument& argument) {
  if (const auto* text = std::get_if<std::string>(&argument)) return ParseAttribute<T>(*text);
  // Has to be `if constexpr`, because these casts would not compile for a type such as a string.
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (const auto* flag = std::get_if<bool>(&argument)) return static_cast<T>(*flag);
    if (const auto* whole = std::get_if<int>(&argument)) return static_cast<T>(*whole);
    if (const auto* number = std::get_if<float>(&argument)) return static_cast<T>(*number);
  }
  throw std::invalid_argument("the handler needs an argument");
}

// Gives the bare type of a handler's single parameter: `const std::string&` becomes `std::string`,
// which `FromArgument` can return by value. The primary template has no body, so a handler with
// two parameters fails to compile.
template <class Function>
struct ParameterOf;
template <class Result, class Class, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter)> : std::remove_cvref<Parameter> {};
template <class Result, class Class, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter) const> : std::remove_cvref<Parameter> {};

}  // namespace detail

// `Object` is the component's class, or that of an accessor inside it.
template <class Object>
class ComponentTable {
 public:
  template <class T>
  using Dependent = std::conditional_t<std::is_void_v<Object>, void, T>;

  // Keeps a reference to `members`, so the table must not outlive that list. `locate` leads from a
  // component to the object whose members are being added, and each entry stores its own copy of
  // it.
  ComponentTable(std::vector<Member>& members, std::function<Object&(Component&)> locate)
      : _members(members), _locate(std::move(locate)) {}

  // `name` must outlive the registry; a literal does.
  template <class Value, class Class>
  void Add(std::string_view name, Value Class::* member) {
    // The kind of member is settled at compile time: a member function becomes a handler, a class
    // with its own `Describe` is opened up, and anything else is a value.
    if constexpr (std::is_function_v<Value>) {
      AddHandler(name, member);
    } else if constexpr (requires(ComponentTable<Value> table) { Value::Describe(table); }) {
      // The inner table appends to the same list, and its locator first runs the outer one and
      // then steps into `member`. The inner members therefore appear under their own names beside
      // the component's, and `name` is not used.
      ComponentTable<Value> inner(
          _members, [locate = _locate, member](Component& component) -> Value& { return locate(component).*member; });
      Value::Describe(inner);
    } else {
      // The visitor gets the address of the live member, so it changes the value in place and the
      // access kind makes no difference.
      AddValue<Value>(name,
                      [locate = _locate, member](Component& component, Member::Access, const Member::Visitor& visit) {
                        visit(&(locate(component).*member));
                      });
    }
  }

  template <class Getter, class Setter>
  void Property(std::string_view name, Getter get, Setter set) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, Object&>>;
    // The visitor works on a local copy, so its changes reach the object only through `set`, and
    // the pointer is dead once the visit returns. A `Change` visit calls the setter even if the
    // visitor left the value alone; a `Look` visit never does, which spares its side effects.
    AddValue<Value>(
        name, [locate = _locate, get, set](Component& component, Member::Access access, const Member::Visitor& visit) {
          Value value = std::invoke(get, locate(component));
          visit(&value);
          if (access == Member::Access::Change) std::invoke(set, locate(component), std::move(value));
        });
  }

 private:
  template <class Value>
  void AddValue(std::string_view name, const decltype(Member::Visit)& visit) {
    // `Call` stays empty, so `FindHandler` passes this entry over.
    _members.push_back({.Name = name, .Operations = &detail::kOperations<Value>, .Visit = visit});
  }

  template <class Handler>
  void AddHandler(std::string_view name, Handler handler) {
    // A handler without parameters ignores whatever the signal sends. Any other has the argument
    // converted first, and a failed conversion throws before the handler runs.
    auto call = [locate = _locate, handler](Component& component, const HandlerArgument& argument) {
      if constexpr (std::is_invocable_v<Handler, Object&>) {
        (locate(component).*handler)();
      } else {
        (locate(component).*handler)(detail::FromArgument<typename detail::ParameterOf<Handler>::type>(argument));
      }
    };
    // `Operations` stays null, which is how `FindValue` tells handlers from values.
    _members.push_back({.Name = name, .Call = std::move(call)});
  }

  std::vector<Member>& _members;
  std::function<Object&(Component&)> _locate;
};

}  // namespace velmor
