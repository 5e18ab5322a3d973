/*
 * Finds the one instance of a component class, or makes it when first asked. FindSingleton looks
 * in the graph's Singletons, then through the nodes that already exist, and last builds a node
 * from the class's template or an empty one. When the template cannot be used, nothing is
 * recorded, and the next request tries again.
 */
#include "engine/scene/component_singleton.h"

#include "core/log.h"
#include "core/text/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates/template_library.h"

namespace velmor::detail {
namespace {

constexpr Logger kLog("Singleton");
constexpr std::string_view kWarning = "<b><color=yellow>[Warning]</color></b>";
constexpr std::string_view kError = "<b><color=red>[Error]</color></b>";

Component* AdoptExisting(const SingletonType& type) {
  Component* first = nullptr;
  std::vector<std::string> duplicates;
  // The callback returns false even on a match, so the search goes on past the first instance and
  // meets the duplicates. The first one visited stays; the others lose their whole node, not just
  // the component.
  G::SceneGraph().FindFirst([&](Node& node) {
    Component* found = node.IsDestroyed() ? nullptr : type.On(node);
    if (found && first) {
      duplicates.push_back(node.Name);
      node.Destroy();
    }
    if (!first) first = found;
    return false;
  });
  if (!duplicates.empty()) {
    kLog.Warn("{} More than 1 singleton! Destroying following objects\n{}", kWarning, Join(duplicates, ", "));
  }
  return first;
}

Node* MakeFromTemplate(const SingletonType& type) {
  const auto& [name, folder, isPersistent] = *type.Template;
  if (name.empty()) {
    kLog.Error("{} Formcast Singleton name is empty for type {}. Returning null", kError, ShortTypeName(type.Type));
    return nullptr;
  }
  const std::string path = fmt::format("{}/{}", folder, name);
  if (!G::Templates().Exists(path)) {
    kLog.Error("{} Formcast Singleton can't be found from path {}. Returning null", kError, path);
    return nullptr;
  }

  // Inactive, so that the name, the persistence and a missing component are settled before
  // OnCreate can run.
  Node& node = G::Templates().InstantiateInactive(path);
  node.Name = name;
  if (isPersistent) node.KeepAcrossScenes();
  if (!type.On(node)) {
    kLog.Warn("{} Loaded formcast Singleton doesn't contain Singleton component {}. Adding one in it", kWarning,
              ShortTypeName(type.Type));
    type.AddTo(node);
  }
  return &node;
}

Node* MakeEmpty(const SingletonType& type) {
  Node& node = Node::Create("(singleton)" + ShortTypeName(type.Type));
  // Switched off before the component is added, so its hooks wait until FindSingleton activates
  // the node.
  node.SetActive(false);
  type.AddTo(node);
  return &node;
}

}  // namespace

Component* FindSingleton(const SingletonType& type) {
  auto& instances = G::SceneGraph().Singletons;
  // An entry whose instance has gone still counts as known: the caller gets null, and no second
  // instance is made.
  if (const auto known = instances.find(type.Type); known != instances.end()) {
    if (!known->second) kLog.Warn("{} Already destroyed on application quit. Returning null", kWarning);
    return known->second.Get();
  }
  if (Component* existing = AdoptExisting(type)) return (instances[type.Type] = existing).Get();

  Node* node = type.Template ? MakeFromTemplate(type) : MakeEmpty(type);
  if (!node) return nullptr;
  // It is recorded before its hooks run, since they may ask for it.
  Component* instance = (instances[type.Type] = type.On(*node)).Get();
  node->SetActive(true);
  return instance;
}

}  // namespace velmor::detail
