// What screens call to get a sprite, a copy of a template or a bank of sounds by category and name. A missing or broken
// asset is logged and gives null, so one bad picture never takes a screen down.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "resources/pre_loader.h"

namespace velmor {

class AudioController;

class ResourceManager : public Referable {
 public:
  ResourceManager();

  // `T` is `ObjectTemplate` or `Sprite`. Null when the asset is missing, broken or of the other kind; a load that
  // throws is logged.
  template <class T>
  std::shared_ptr<const T> Load(ResourceCategoryType type, const std::string& name) const {
    try {
      return G::PreLoader().Load<T>(type, name);
    } catch (const std::exception& error) {
      LogLoadFailure(error);
      return nullptr;
    }
  }
  template <class T>
  ValueTask<std::shared_ptr<const T>> ProcessLoad(ResourceCategoryType type, std::string name) const {
    return G::PreLoader().LoadAsync<T>(type, std::move(name));
  }

  // The template as one whose copies carry the component `T` on their root.
  template <class T>
  ComponentTemplate<T> LoadComponent(ResourceCategoryType type, const std::string& name) const {
    return ComponentTemplate<T>(Load<ObjectTemplate>(type, name));
  }
  template <class T>
  ValueTask<ComponentTemplate<T>> ProcessLoadComponent(ResourceCategoryType type, std::string name) const {
    co_return ComponentTemplate<T>((co_await ProcessLoad<ObjectTemplate>(type, std::move(name))).value_or(nullptr));
  }

  SpritePtr LoadSprite(ResourceCategoryType type, const std::string& name) const;
  ValueTask<SpritePtr> ProcessLoadSprite(ResourceCategoryType type, std::string name) const;

  // The copy, or the component `T` on its root.
  template <class T = Node>
  T* Instantiate(ResourceCategoryType type, const std::string& name, Node* parent = nullptr) const {
    return InstantiateFrom<T>(Load<ObjectTemplate>(type, name), parent);
  }
  // Makes nothing when a parent was given and has gone meanwhile.
  template <class T = Node>
  ValueTask<Ref<T>> ProcessInstantiate(ResourceCategoryType type, std::string name,
                                       std::optional<Ref<Node>> parent = std::nullopt) const {
    const ObjectTemplatePtr loaded = (co_await ProcessLoad<ObjectTemplate>(type, std::move(name))).value_or(nullptr);
    if (!loaded || (parent && !*parent)) co_return nullptr;
    co_return InstantiateFrom<T>(loaded, parent ? parent->Get() : nullptr);
  }

  // A bank that is kept across scenes is loaded only once; any other ends with its scene. Here a kept bank of the
  // name is enough, whether or not this one was to be kept.
  void LoadAudioController(const std::string& name, bool keepAcrossScenes);
  // Outlives the screen that asked. `onLoad` is not called when the bank is missing.
  AsyncHandle LoadAudioControllerAsync(std::string name, bool keepAcrossScenes, std::function<void()> onLoad = {});
  AudioController* FindAudioController(const std::string& name) const;
  // Destroys the banks that are kept across scenes.
  void ClearAllAudioController();
  // Destroys the kept banks that were loaded for that scene (`SceneLoader`), as a battle's sounds.
  void ForgetScene(int sceneNumber);

 private:
  template <class T>
  static T* InstantiateFrom(const ObjectTemplatePtr& loaded, Node* parent) {
    if (!loaded) return nullptr;
    if constexpr (std::is_same_v<T, Node>) {
      return &loaded->Instantiate(parent);
    } else {
      return &ComponentTemplate<T>(loaded).Instantiate(parent);
    }
  }
  static void LogLoadFailure(const std::exception& error);
  Task ProcessLoadAudioController(std::string name, bool keepAcrossScenes, std::function<void()> onLoad);
  void AddAudioController(const std::string& name, const ComponentTemplate<AudioController>& bank,
                          bool keepAcrossScenes);
  bool IsKept(const std::string& name) const;
  // Destroys the kept banks for which `test` holds.
  void ClearKeptAudioControllers(const std::function<bool(int sceneNumber)>& test);

  struct KeptBank {
    Ref<AudioController> Controller;
    int SceneNumber = 0;
  };

  std::map<std::string, Ref<AudioController>> _audioControllerMap;
  std::map<std::string, KeptBank> _reloadableAudioControllers;
  TaskHost _tasks;
};

namespace G {
inline velmor::ResourceManager& ResourceManager() { return Installed<velmor::ResourceManager>::Get(); }
}  // namespace G

}  // namespace velmor
