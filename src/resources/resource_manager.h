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

  SpritePtr LoadSprite(ResourceCategoryType type, const std::string& name) const;
  ValueTask<SpritePtr> ProcessLoadSprite(ResourceCategoryType type, std::string name) const;

  ObjectTemplatePtr LoadTemplate(ResourceCategoryType type, const std::string& name) const;
  ValueTask<ObjectTemplatePtr> ProcessLoadTemplate(ResourceCategoryType type, std::string name) const;

  // The copy, or the component `T` on its root.
  template <class T = Node>
  T* Instantiate(ResourceCategoryType type, const std::string& name, Node* parent = nullptr) const {
    const ObjectTemplatePtr loaded = LoadTemplate(type, name);
    if (!loaded) return nullptr;
    Node& node = loaded->Instantiate(parent);
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      return &node.Require<T>();
    }
  }
  // Makes nothing when a parent was given and has gone meanwhile.
  template <class T = Node>
  ValueTask<Ref<T>> ProcessInstantiate(ResourceCategoryType type, std::string name,
                                       std::optional<Ref<Node>> parent = std::nullopt) const {
    const bool isLoaded = (co_await ProcessLoadTemplate(type, name)).value_or(nullptr) != nullptr;
    if (!isLoaded || (parent && !*parent)) co_return nullptr;
    co_return Instantiate<T>(type, name, parent ? parent->Get() : nullptr);
  }

  // A bank that is kept across scenes is loaded only once; any other ends with its scene. Here a kept bank of the
  // name is enough, whether or not this one was to be kept.
  void LoadAudioController(const std::string& name, bool keepAcrossScenes);
  // Outlives the screen that asked. `onLoad` is not called when the bank is missing.
  AsyncHandle LoadAudioControllerAsync(std::string name, bool keepAcrossScenes, std::function<void()> onLoad = {});
  AudioController* FindAudioController(const std::string& name) const;
  // Destroys the banks that are kept across scenes.
  void ClearAllAudioController();

 private:
  Task ProcessLoadAudioController(std::string name, bool keepAcrossScenes, std::function<void()> onLoad);
  void AddAudioController(const std::string& name, const ObjectTemplate& bank, bool keepAcrossScenes);
  bool IsKept(const std::string& name) const;

  std::map<std::string, Ref<AudioController>> _audioControllerMap;
  std::map<std::string, Ref<AudioController>> _reloadableAudioControllers;
  TaskHost _tasks;
};

namespace G {
inline velmor::ResourceManager& ResourceManager() { return Installed<velmor::ResourceManager>::Get(); }
}  // namespace G

}  // namespace velmor
