/*
 * Builds nodes from cached blueprints. `Load` expands a template on first use and records the
 * scene number of that moment. `Build` and `Check` both construct from its result, but only
 * `Build` finishes the node.
 */
#include "engine/scene/templates/template_library.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/builder.h"
#include "engine/scene/templates/expansion.h"
#include "engine/scene/unfinished_node.h"

namespace velmor {

bool TemplateLibrary::Exists(std::string_view name) const {
  return _blueprints.contains(name) || _assets.Read(std::string(name) + std::string(kTemplateExtension));
}

void TemplateLibrary::Check(std::string_view name) {
  const auto blueprint = Load(name);
  const UnfinishedNode root(blueprint->Name, nullptr);
  BuildBlueprint(*blueprint, *root);
}

std::shared_ptr<const Blueprint> TemplateLibrary::Load(std::string_view name) {
  if (const auto known = _blueprints.find(name); known != _blueprints.end()) return known->second.Read;
  // A throw here comes before the insertion, so a broken template is not remembered and the next
  // call tries again.
  auto read = std::make_shared<const Blueprint>(ExpandTemplate(name, _assets, _theme));
  return _blueprints.insert_or_assign(std::string(name), Known{read, SceneNumberNow()}).first->second.Read;
}

Node& TemplateLibrary::Build(std::string_view name, Node* parent, bool mayActivate) {
  // Holding the pointer keeps the blueprint alive even if the cache is cleared during the build.
  const auto blueprint = Load(name);
  UnfinishedNode root(blueprint->Name, parent);
  const bool isActive = BuildBlueprint(*blueprint, *root);
  return root.Finish(isActive && mayActivate);
}

}  // namespace velmor
