#include "resources/resource_manager.h"

#include "core/log.h"
#include "core/text/strings.h"
#include "engine/audio/audio_controller.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/engine.h"

namespace velmor {
namespace {

constexpr Logger kLog("ResourceManager");

// The login scene's music plays before there are bundles, so its bank is built in.
constexpr std::string_view kBuiltInBank = "LoginScene_BGM";

std::string BankResourceName(const std::string& bank) { return ToLowerAscii("AudioController_" + bank); }

void LogSpriteFailure(std::string_view function, ResourceCategoryType type, const std::string& name) {
  kLog.GameErrorFormat(function, "Sprite Load Fail.", " Category={0}, Resource={1}", EnumName(type), name);
}

template <class T>
std::shared_ptr<const T> LoadOrLog(ResourceCategoryType type, const std::string& name) {
  try {
    return G::PreLoader().Load<T>(type, name);
  } catch (const std::exception& error) {
    kLog.Error("{}", error.what());
    return nullptr;
  }
}

}  // namespace

ResourceManager::ResourceManager() : _tasks(G::Engine().Tasks()) {}

SpritePtr ResourceManager::LoadSprite(ResourceCategoryType type, const std::string& name) const {
  SpritePtr sprite = LoadOrLog<Sprite>(type, name);
  if (!sprite) LogSpriteFailure("LoadSprite", type, name);
  return sprite;
}

ValueTask<SpritePtr> ResourceManager::ProcessLoadSprite(ResourceCategoryType type, std::string name) const {
  SpritePtr sprite = (co_await G::PreLoader().LoadAsync<Sprite>(type, name)).value_or(nullptr);
  if (!sprite) LogSpriteFailure("ProcessLoadSprite", type, name);
  co_return sprite;
}

ObjectTemplatePtr ResourceManager::LoadTemplate(ResourceCategoryType type, const std::string& name) const {
  return LoadOrLog<ObjectTemplate>(type, name);
}

ValueTask<ObjectTemplatePtr> ResourceManager::ProcessLoadTemplate(ResourceCategoryType type, std::string name) const {
  return G::PreLoader().LoadAsync<ObjectTemplate>(type, std::move(name));
}

void ResourceManager::LoadAudioController(const std::string& name, bool keepAcrossScenes) {
  if (IsKept(name)) return;
  const ObjectTemplatePtr bank = name == kBuiltInBank
                                     ? std::make_shared<const ObjectTemplate>("Templates/AudioController_" + name, name)
                                     : LoadTemplate(ResourceCategoryType::AudioController, BankResourceName(name));
  if (!bank) return kLog.Warn("Failed to load audiocontroller - {0}", name);

  auto& controller = bank->Instantiate().Require<AudioController>();
  _audioControllerMap[name] = &controller;
  if (keepAcrossScenes) {
    controller.GetNode().KeepAcrossScenes();
    _reloadableAudioControllers[name] = &controller;
  }
}

AsyncHandle ResourceManager::LoadAudioControllerAsync(std::string name, bool keepAcrossScenes,
                                                      std::function<void()> onLoad) {
  return _tasks.Start(ProcessLoadAudioController(std::move(name), keepAcrossScenes, std::move(onLoad)));
}

Task ResourceManager::ProcessLoadAudioController(std::string name, bool keepAcrossScenes,
                                                 std::function<void()> onLoad) {
  if (!IsKept(name) && name != kBuiltInBank) {
    co_await ProcessLoadTemplate(ResourceCategoryType::AudioController, BankResourceName(name));
  }
  LoadAudioController(name, keepAcrossScenes);
  if (onLoad && FindAudioController(name)) onLoad();
}

AudioController* ResourceManager::FindAudioController(const std::string& name) const {
  const auto found = _audioControllerMap.find(name);
  return found == _audioControllerMap.end() ? nullptr : found->second.Get();
}

void ResourceManager::ClearAllAudioController() {
  for (const auto& [name, controller] : std::exchange(_reloadableAudioControllers, {})) {
    if (controller) controller->GetNode().Destroy();
    _audioControllerMap.erase(name);
  }
}

bool ResourceManager::IsKept(const std::string& name) const {
  const auto found = _reloadableAudioControllers.find(name);
  return found != _reloadableAudioControllers.end() && found->second;
}

}  // namespace velmor
