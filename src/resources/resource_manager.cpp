#include "resources/resource_manager.h"

#include "core/log.h"
#include "core/text/strings.h"
#include "engine/audio/audio_controller.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"

namespace velmor {
namespace {

constexpr Logger kLog("ResourceManager");

// The login scene's music plays before there are bundles, so its bank is built in.
constexpr std::string_view kBuiltInBank = "LoginScene_BGM";

bool IsBuiltInBank(const std::string& name) { return name == kBuiltInBank; }

std::string BankResourceName(const std::string& bank) { return ToLowerAscii("AudioController_" + bank); }

std::string BuiltInBankPath(const std::string& bank) { return "Templates/AudioController_" + bank; }

using Bank = ComponentTemplate<AudioController>;

// None when the application was shipped without it, which is logged like any missing bank.
Bank BuiltInBank(const std::string& bank) {
  std::string path = BuiltInBankPath(bank);
  if (!G::Templates().Exists(path)) return {};
  return Bank(std::make_shared<const ObjectTemplate>(std::move(path), bank));
}

void LogSpriteFailure(std::string_view function, ResourceCategoryType type, const std::string& name) {
  kLog.GameErrorFormat(function, "Sprite Load Fail.", " Category={0}, Resource={1}", EnumName(type), name);
}

}  // namespace

ResourceManager::ResourceManager() : _tasks(G::Engine().Tasks()) {
  G::Scenes().UnloadingAssets.Add(this, &ResourceManager::ForgetScene);
}

void ResourceManager::LogLoadFailure(const std::exception& error) { kLog.Error("{}", error.what()); }

SpritePtr ResourceManager::LoadSprite(ResourceCategoryType type, const std::string& name) const {
  SpritePtr sprite = Load<Sprite>(type, name);
  if (!sprite) LogSpriteFailure("LoadSprite", type, name);
  return sprite;
}

ValueTask<SpritePtr> ResourceManager::ProcessLoadSprite(ResourceCategoryType type, std::string name) const {
  SpritePtr sprite = (co_await ProcessLoad<Sprite>(type, name)).value_or(nullptr);
  if (!sprite) LogSpriteFailure("ProcessLoadSprite", type, name);
  co_return sprite;
}

void ResourceManager::LoadAudioController(const std::string& name, bool keepAcrossScenes) {
  if (IsKept(name)) return;
  const Bank bank = IsBuiltInBank(name)
                        ? BuiltInBank(name)
                        : LoadComponent<AudioController>(ResourceCategoryType::AudioController, BankResourceName(name));
  if (!bank) return kLog.Warn("Failed to load audiocontroller - {0}", name);
  AddAudioController(name, bank, keepAcrossScenes);
}

AsyncHandle ResourceManager::LoadAudioControllerAsync(std::string name, bool keepAcrossScenes,
                                                      std::function<void()> onLoad) {
  return _tasks.Start(ProcessLoadAudioController(std::move(name), keepAcrossScenes, std::move(onLoad)));
}

// A bank that is not kept is loaded afresh each time, even when a kept one of the same name exists; the newer one is
// the one found.
Task ResourceManager::ProcessLoadAudioController(std::string name, bool keepAcrossScenes,
                                                 std::function<void()> onLoad) {
  const auto alreadyKept = [&] {
    if (!keepAcrossScenes || !IsKept(name)) return false;
    if (onLoad) onLoad();
    return true;
  };
  if (alreadyKept()) co_return;

  std::string resource;
  Bank bank;
  if (IsBuiltInBank(name)) {
    resource = BuiltInBankPath(name);
    bank = BuiltInBank(name);
  } else {
    resource = BankResourceName(name);
    bank = (co_await ProcessLoadComponent<AudioController>(ResourceCategoryType::AudioController, resource))
               .value_or(Bank());
  }
  if (!bank) {
    kLog.Warn("Failed to load audiocontroller - {0}", resource);
    co_return;
  }
  // Two loads of the same kept bank may have waited side by side: the later one takes the first one's bank rather
  // than leaving a copy behind that nothing would ever clear.
  if (alreadyKept()) co_return;

  AddAudioController(name, bank, keepAcrossScenes);
  if (onLoad) onLoad();
}

AudioController* ResourceManager::FindAudioController(const std::string& name) const {
  const auto found = _audioControllerMap.find(name);
  return found == _audioControllerMap.end() ? nullptr : found->second.Get();
}

void ResourceManager::ClearAllAudioController() {
  ClearKeptAudioControllers([](int) { return true; });
}

void ResourceManager::ForgetScene(int sceneNumber) {
  ClearKeptAudioControllers([&](int keptFor) { return keptFor == sceneNumber; });
}

void ResourceManager::ClearKeptAudioControllers(const std::function<bool(int sceneNumber)>& test) {
  for (auto kept = _reloadableAudioControllers.begin(); kept != _reloadableAudioControllers.end();) {
    const auto& [name, bank] = *kept;
    if (!test(bank.SceneNumber)) {
      ++kept;
      continue;
    }
    // A bank of the same name that was made later without being kept is the one found, and stays with its scene.
    if (const auto found = _audioControllerMap.find(name);
        found != _audioControllerMap.end() && found->second == bank.Controller) {
      _audioControllerMap.erase(found);
    }
    if (bank.Controller) bank.Controller->GetNode().Destroy();
    kept = _reloadableAudioControllers.erase(kept);
  }
}

void ResourceManager::AddAudioController(const std::string& name, const ComponentTemplate<AudioController>& bank,
                                         bool keepAcrossScenes) {
  AudioController& controller = bank.Instantiate();
  _audioControllerMap[name] = &controller;
  if (keepAcrossScenes) {
    controller.GetNode().KeepAcrossScenes();
    _reloadableAudioControllers[name] = {&controller, SceneNumberNow()};
  }
}

bool ResourceManager::IsKept(const std::string& name) const {
  const auto found = _reloadableAudioControllers.find(name);
  return found != _reloadableAudioControllers.end() && found->second.Controller;
}

}  // namespace velmor
