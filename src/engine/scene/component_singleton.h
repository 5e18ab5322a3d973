// The base of a component of which there is one, found in the scene or made at first use. A class that declares
//
//   static constexpr ObjectTemplateAttribute kObjectTemplate{"CanvasGlobalDialog", "Templates", true};
//
// is made from that template; any other gets an empty node. Once the one instance is destroyed there is none for good.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace velmor {

struct ObjectTemplateAttribute {
  std::string_view Name;
  std::string_view Path;
  bool Persistent = false;
};

namespace detail {

struct SingletonType {
  const std::type_info& Type;
  const ObjectTemplateAttribute* Template;
  Component* (*On)(const Node&);
  Component& (*AddTo)(Node&);
};

Component* FindSingleton(const SingletonType& type);

}  // namespace detail

template <class T>
class ComponentSingleton : public Component {
 public:
  // Null, with a line in the log, after the instance was destroyed or when its template is missing.
  static T* Instance() {
    detail::SingletonType type{typeid(T), nullptr,
                               [](const Node& node) -> Component* { return node.GetComponent<T>(); },
                               [](Node& node) -> Component& { return node.AddComponent<T>(); }};
    if constexpr (requires { T::kObjectTemplate; }) type.Template = &T::kObjectTemplate;
    return static_cast<T*>(detail::FindSingleton(type));
  }

 protected:
  // For the subclass's `OnStart`. When this is a duplicate, it destroys its node and gives false.
  bool IsSingletonInstance() {
    const Component* instance = Instance();
    if (!instance || instance == this) return true;
    GetNode().Destroy();
    return false;
  }
};

}  // namespace velmor
