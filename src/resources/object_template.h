#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace velmor {

// A template that has been found and read, ready to be copied into the scene.
struct ObjectTemplate {
  // What the engine knows it by, with its category.
  std::string AssetName;
  // Without its category. Every copy is given this name.
  std::string Name;

  // The copy has the template's local pose.
  Node& Instantiate(Node* parent = nullptr) const;
  // No hook runs until the caller activates it.
  Node& InstantiateInactive(Node* parent = nullptr) const;
};

using ObjectTemplatePtr = std::shared_ptr<const ObjectTemplate>;

// A template that is expected to carry the component `T` on its root. A component exists only on a copy, so this stands
// for it until a copy is made; a copy without it throws. Tests false when no template was found.
template <class T>
class ComponentTemplate {
 public:
  ComponentTemplate() = default;
  explicit ComponentTemplate(ObjectTemplatePtr loaded) : Template(std::move(loaded)) {}

  ObjectTemplatePtr Template;

  explicit operator bool() const { return Template != nullptr; }
  T& Instantiate(Node* parent = nullptr) const { return Template->Instantiate(parent).template Require<T>(); }
};

}  // namespace velmor
