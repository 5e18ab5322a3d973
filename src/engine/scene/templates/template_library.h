// Makes nodes from the content's templates. A name is the file's without ".xml", such as "Prefabs/Curtain"; each file
// is read and worked out once. A missing or broken template throws `ContentError` and leaves nothing behind.
// docs/templates.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/service.h"
#include "engine/scene/node.h"

namespace velmor {

class AssetSource;
class Theme;
struct Blueprint;

class TemplateLibrary {
 public:
  TemplateLibrary(AssetSource& assets, Theme& theme) : _assets(assets), _theme(theme) {}

  // The copy has the template's local pose and, unless it names a layer, its parent's. When it is active, its
  // `OnCreate` and `OnEnable` hooks have run by the time this returns.
  Node& Instantiate(std::string_view name, Node* parent = nullptr) { return Build(name, parent, true); }
  // No hook runs until the caller activates it.
  Node& InstantiateInactive(std::string_view name, Node* parent = nullptr) { return Build(name, parent, false); }

  // The component on the copy's root.
  template <class T>
  T& Instantiate(std::string_view name, Node* parent = nullptr) {
    return Instantiate(name, parent).Require<T>();
  }

  bool Exists(std::string_view name) const;
  // Reads the template now, so that its first copy is as quick as any.
  void Preload(std::string_view name) { Load(name); }
  // Throws whatever `Instantiate` would, but runs no hook and keeps no node.
  void Check(std::string_view name);
  // For when the files have changed.
  void Forget() { _blueprints.clear(); }
  // What was first read for that scene (`SceneLoader`), for when it has gone.
  void Forget(int sceneNumber) {
    std::erase_if(_blueprints, [&](const auto& known) { return known.second.SceneNumber == sceneNumber; });
  }
  bool IsLoaded(std::string_view name) const { return _blueprints.contains(name); }

 private:
  std::shared_ptr<const Blueprint> Load(std::string_view name);
  Node& Build(std::string_view name, Node* parent, bool mayActivate);

  AssetSource& _assets;
  Theme& _theme;
  struct Known {
    std::shared_ptr<const Blueprint> Read;
    int SceneNumber;
  };

  std::map<std::string, Known, std::less<>> _blueprints;
};

namespace G {
inline TemplateLibrary& Templates() { return Installed<TemplateLibrary>::Get(); }
}  // namespace G

}  // namespace velmor
