/*
 * Has the engine copy a template by its full asset name, then renames the copy to the name without
 * the category.
 */
#include "resources/object_template.h"

#include "engine/scene/templates/template_library.h"

namespace velmor {

Node& ObjectTemplate::Instantiate(Node* parent) const {
  Node& node = G::Templates().Instantiate(AssetName, parent);
  node.Name = Name;
  return node;
}

Node& ObjectTemplate::InstantiateInactive(Node* parent) const {
  Node& node = G::Templates().InstantiateInactive(AssetName, parent);
  node.Name = Name;
  return node;
}

}  // namespace velmor
