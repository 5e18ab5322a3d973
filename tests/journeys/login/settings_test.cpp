/*
 * Offline tests of start-up: how stored settings are read back, how a patched data row gets its
 * text, and what happens when scene loads overlap or fail.
 */
#include "data/loading/data_patch.h"
#include "data/rows/chest.h"
#include "engine/audio/audio_controller.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/preferences.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "support/launcher/game_test.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, AreKeptUnderTheirKeysAndAppliedAtTheNextStart) {
  // Finnish is not among the game's languages, so the first start falls back to English.
  Machine.Info.Language = "Finnish";
  StartOffline();
  EXPECT_EQ(G::Config().LanguageCode, LanguageCode::English);
  G::Config().Bgm = false;
  G::Config().SreenNeverSleep = false;
  G::Config().Save();
  EXPECT_EQ(G::Preferences().GetInt("Config_SreenNeverSleep", -1), 0);
  // Both values are out of range on purpose. The next start takes 2 as on, giving a volume of 1,
  // and replaces 77 with All; saving then writes the switch back as 1.
  G::Preferences().SetInt("Config_Sfx", 2);
  G::Preferences().SetInt("Config_CameraMotion", 77);

  StartOffline();
  EXPECT_EQ(G::ResourceManager().FindAudioController("Common_BGM")->Volume(), 0);
  EXPECT_EQ(G::ResourceManager().FindAudioController("Common_UI")->Volume(), 1);
  EXPECT_FALSE(Machine.ScreenKeptAwake);
  EXPECT_EQ(G::Config().CameraMotion, CameraMotionConfigType::All);
  G::Config().Save();
  EXPECT_EQ(G::Preferences().GetInt("Config_Sfx", -1), 1);
}

TEST_F(SettingsTest, APatchedRowIsTranslatedAgain) {
  Machine.Info.Language = "Korean";
  StartOffline();
  const Chest& chest = *Chest::Table().begin();
  const std::string korean = chest.Name;
  DataPatch::Patch(Json::Parse(fmt::format(R"({{"ChestTable": [{{"Id": {}, "Name": "Plain"}}]}})", chest.Id)));
  // The reference sees the patched row itself, while the copied string keeps the name from before.
  EXPECT_EQ(chest.Name, korean);
}

TEST_F(SettingsTest, ASecondTransitionIsDroppedAndABrokenSceneLeavesTheOldOne) {
  StartOffline();
  ExpectError("Nowhere");
  G::ScreenTransitionManager().LoadSceneWithFading("Nowhere");
  // This request comes while the first is still under way, so Login must never load.
  G::ScreenTransitionManager().LoadScene(SceneName::Login);
  LogCapture log;
  WaitForScene(SceneName::Main, 2);
  EXPECT_FALSE(log.Contains("Scene LoginScene"));
  EXPECT_FALSE(Sees("ScreenFader"));
}

}  // namespace
}  // namespace velmor
