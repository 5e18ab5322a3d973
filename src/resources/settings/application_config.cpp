/*
 * Carries the player's settings between the stored preferences and the engine. `ForEachSetting` is
 * the one list of keys and fields, and both `Load` and `Save` run over it, so a setting added
 * there is read and written alike. `Load` only fills the fields; `Apply` has to follow before they
 * take effect.
 */
#include "resources/settings/application_config.h"

#include "engine/audio/audio_controller.h"
#include "engine/scene/engine.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "resources/constants.h"
#include "resources/resource_manager.h"
#include "resources/settings/localization_manager.h"

namespace velmor {
namespace {

// Every setting is stored as a whole number.
void ForEachSetting(auto& settings, auto visit) {
  // The keys are what stored values are found by, odd spellings included: a renamed key loses what
  // players had saved.
  visit(Constant::PlayerPrefKey::LanguageCodeKey, settings.LanguageCode);
  visit("Config_FrameRate", settings.FrameRate);
  visit("Config_SreenNeverSleep", settings.SreenNeverSleep);
  visit("Config_UseLogViewer", settings.LogViewer);
  visit("Config_Bgm", settings.Bgm);
  visit("Config_Sfx", settings.Sfx);
  visit("Config_CameraMotion", settings.CameraMotion);
  visit("Config_TwoTab", settings.TwoTab);
  visit("Config_ChatFilter", settings.ChatFilter);
  visit("Config_EmotionFilter", settings.EmotionFilter);
  visit("Config_ShowBillboardInGame", settings.ShowBillboardInGame);
  visit("Config_QualityLevel", settings.QualityLevel);
}

void SwitchSounds(bool on, std::initializer_list<const char*> controllerNames) {
  for (const char* name : controllerNames) {
    // A bank that is not there yet is skipped and nothing is remembered for it, so `ApplyAudio`
    // has to run again once it is loaded.
    if (AudioController* controller = G::ResourceManager().FindAudioController(name)) controller->SetVolume(on ? 1 : 0);
  }
}

}  // namespace

void ApplicationConfig::Load() {
  ApplicationSettings& settings = *this;
  // Resets every field first, with the language taken from the device. Each value then serves as
  // the fallback for its own key.
  settings = {.LanguageCode = LanguageCodeHelper::ToLanguageCode(G::Device().Info.Language)};
  ForEachSetting(settings, []<class T>(const char* key, T& value) {
    const auto stored = static_cast<T>(G::Preferences().GetInt(key, static_cast<int>(value)));
    if constexpr (std::is_enum_v<T>) {
      // A stored number that no enumerator has, say 99, is ignored and the fallback stays.
      if (!IsDefined(stored)) return;
    }
    value = stored;
  });
}

void ApplicationConfig::Save() const {
  ForEachSetting(*this, [](const char* key, auto value) { G::Preferences().SetInt(key, static_cast<int>(value)); });
}

void ApplicationConfig::Init() const {
  G::Localization().SetLanguageForNlsString(LanguageCode);
  // Holds whatever the player chose, until `Apply` puts `SreenNeverSleep` in its place.
  G::Device().KeepScreenAwake(true);
}

void ApplicationConfig::Apply() const {
  ApplyAudio();
  ApplyQuality();
  ApplyFrame();
  ApplyLogViewer();
  G::Device().KeepScreenAwake(SreenNeverSleep);
  BillboardApplied(ShowBillboardInGame);
}

void ApplicationConfig::ApplyAudio() const {
  SwitchSounds(Bgm, {"LoginScene_BGM", "Common_BGM", "GameScene_BGM", "MainScene_BGM"});
  SwitchSounds(Sfx,
               {"Common_UI", "GameScene_SFX", "GameScene_SFX_Summoner", "GameScene_SFX_Hero", "GameScene_SFX_Minion"});
}

void ApplicationConfig::ApplyQuality() const {
  // Every level other than `High` turns smooth edges off.
  G::Engine().GetWindow().SetSmoothEdges(QualityLevel == QualityLevel::High);
}

void ApplicationConfig::ApplyFrame() const { G::Engine().SetTargetFrameRate(FrameRate); }

}  // namespace velmor
