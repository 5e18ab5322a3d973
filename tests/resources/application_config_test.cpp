/*
 * Checks what an ApplicationConfig writes to the preferences when nothing was stored before, and
 * which language it takes from the machine.
 */
#include <gtest/gtest.h>

#include "engine/system/preferences.h"
#include "resources/settings/application_config.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

using ApplicationConfigTest = EngineTest;

// What a new player starts with, as the first save writes it under each key.
TEST_F(ApplicationConfigTest, AFreshStoreGivesTheDefaults) {
  // Without this, a value left by an earlier save could pass for a default.
  ASSERT_FALSE(G::Preferences().HasKey("Config_FrameRate"));
  ApplicationConfig().Save();
  const std::pair<const char*, int> defaults[] = {
      {"LanguageCode", static_cast<int>(LanguageCode::English)},
      {"Config_FrameRate", 30},
      {"Config_SreenNeverSleep", 1},
      {"Config_UseLogViewer", 0},
      {"Config_Bgm", 1},
      {"Config_Sfx", 1},
      {"Config_CameraMotion", static_cast<int>(CameraMotionConfigType::All)},
      {"Config_TwoTab", 1},
      {"Config_ChatFilter", 0},
      {"Config_EmotionFilter", 0},
      {"Config_ShowBillboardInGame", 1},
      {"Config_QualityLevel", static_cast<int>(QualityLevel::High)},
  };
  // A key that Save left out reads as -1, not 0, so the switches that are off must really have
  // been stored.
  for (const auto& [key, value] : defaults) EXPECT_EQ(G::Preferences().GetInt(key, -1), value) << key;
}

TEST_F(ApplicationConfigTest, AFreshStoreSpeaksTheSystemsLanguageWhenTheGameHasIt) {
  // Finnish stands for the languages the game does not have, which fall back to English. Nothing
  // is saved between the passes, so each one asks the machine again.
  const std::pair<const char*, LanguageCode> languages[] = {
      {"Korean", LanguageCode::Korean}, {"Spanish", LanguageCode::Spanish}, {"Finnish", LanguageCode::English}};
  for (const auto& [system, language] : languages) {
    Machine.Info.Language = system;
    EXPECT_EQ(ApplicationConfig().LanguageCode, language) << system;
  }
}

}  // namespace
}  // namespace velmor
