// The one line with which a component tells templates, clips and cloning about itself:
//
//   VELMOR_COMPONENT(ChestSlot, Component, SlotId, Accessor, OnChestButtonClicked)
//
// Each name's type decides what it is. A field, or a getter (`X` or `GetX`) with a `SetX`, is an attribute; a `Ref` is
// bound to the node of that name; a `Signal` takes a handler's name; any other member function is a handler; a struct
// with a `VELMOR_ACCESSOR` line adds its own members. docs/templates.md has the details.
#pragma once

#include "core/records/for_each_macro.h"
#include "core/ref.h"

namespace velmor {

// A reference that a template may leave unbound. A plain `Ref` whose node is missing fails the load.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace velmor

// Goes into a public section of the class; the members it names may be private. Being a template, it costs nothing
// until the class is registered, and the classes it refers to need only be declared in the header.
#define VELMOR_COMPONENT(Class, Base, ...)                                   \
  template <class Table>                                                     \
  static void Describe(Table& table) {                                       \
    Base::Describe(table);                                                   \
    using Self [[maybe_unused]] = typename Table::template Dependent<Class>; \
    VELMOR_FOR_EACH(VELMOR_MEMBER_, __VA_ARGS__)                             \
  }

// The same for a plain struct that a component holds by value, usually nothing but references to nodes.
#define VELMOR_ACCESSOR(Struct, ...)                         \
  template <class Table>                                     \
  static void Describe(Table& table) {                       \
    using Self = typename Table::template Dependent<Struct>; \
    VELMOR_FOR_EACH(VELMOR_MEMBER_, __VA_ARGS__)             \
  }

#define VELMOR_MEMBER_(name)                                                            \
  if constexpr (requires { &Self::Get##name, &Self::Set##name; }) {                     \
    table.Property(#name, &Self::Get##name, &Self::Set##name);                          \
  } else if constexpr (requires(const Self& self) { &Self::Set##name, self.name(); }) { \
    table.Property(#name, &Self::name, &Self::Set##name);                               \
  } else {                                                                              \
    table.Add(#name, &Self::name);                                                      \
  }
