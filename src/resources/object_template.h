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

}  // namespace velmor
