/*
 * Plays the option menu and the settings dialog offline, at chosen points of the tutorial and
 * across restarts. The tutorial flags given at the start decide which menu entries work and which
 * only show a notice. The settings tests change a value through the dialog, look at its effect at
 * once, and then launch again to see whether it was stored or lived only in memory.
 */
#include "core/locale/nls.h"
#include "engine/audio/audio_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/system/preferences.h"
#include "model/player_state.h"
#include "net/config/build_setting.h"
#include "net/config/net_settings.h"
#include "net/offline/local_rules.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "support/launcher/game_test.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/buttons/custom_toggle_group.h"

namespace velmor {
namespace {

using enum UserTutorial;

class OptionsTest : public GameTest {
 protected:
  // The start begins with an unfinished tutorial and then marks the given steps as done. Steps are
  // flags, so several can be joined with | in one call.
  void StartAfter(UserTutorial steps) {
    StartOffline({.TutorialCompleted = false,
                  .Edit = [steps](TrackableUserContext& uc) { LocalRules::ProgressTutorial(uc, steps); }});
  }
  void OpenMenu() {
    WaitAndTap("TopBar/OptionButton");
    WaitFor("OptionMenuDialog");
    Wait(0.5f);
  }
  void Restart() {
    Launch();
    WaitForFirstScene();
  }
  // A dimmed entry is half seen through.
  float AlphaOf(const std::string& entry) {
    // An entry without a CanvasGroup has nothing to dim it and counts as fully visible.
    const auto* group = Get("OptionMenuDialog/" + entry).GetComponent<CanvasGroup>();
    return group ? group->Alpha : 1;
  }
  // The index follows the order of the choices: for a switch On is 0 and Off is 1, for the quality
  // Low is 0. The settings dialog must be open.
  int Selected(const std::string& toggle) {
    return Get("SettingDialog/" + toggle).Require<CustomToggleGroup>().SelectedIndex;
  }
};

// The two daily reward tests list the first two flags by themselves, because they need
// ChangeUserName to be still undone.
constexpr UserTutorial kEveryMenuLesson = GuideForGainUltimateSpell | DevOpenTutorialChestAll | ChangeUserName;

TEST_F(OptionsTest, TheMenuWaitsForTheTutorialButTheSettingsDoNot) {
  // The menu's own lessons are done but only the first training stage is, so the player still
  // counts as in training.
  StartAfter(InGameTutorialStage1 | kEveryMenuLesson);
  OpenMenu();
  Screenshot("option_menu_in_training");
  const std::string notYet = Nls::Str("튜토리얼에서는 사용할 수 없는 기능입니다.");
  EXPECT_EQ(AlphaOf("Setting"), 1);
  for (const char* entry : {"Achievement", "News", "Mailbox", "BattleLog", "Ranking"}) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(AlphaOf(entry), 0.5f);
    WaitAndTap(std::string("OptionMenuDialog/") + entry);
    WaitFor(ByText(notYet));
    EXPECT_TRUE(Sees("OptionMenuDialog"));
    // All five entries show the same text. Without this wait, the next round could be satisfied by
    // the notice left from the last one.
    WaitUntilGone(ByText(notYet));
  }
  // Offline, the developer's tools are there in a player's build too.
  EXPECT_TRUE(Sees("OptionMenuDialog/DevTool"));
  WaitAndTap("OptionMenuDialog/Setting");
  WaitFor("SettingDialog");
  // An entry that works replaces the menu, while a refused one leaves it open.
  WaitUntilGone("OptionMenuDialog");
}

TEST_F(OptionsTest, OfflineADevelopersBuildOffersItsTools) {
  StartAfter(InGameTutorialStage1 | kEveryMenuLesson);
  BuildSetting::Target() = "Dev";
  OpenMenu();
  EXPECT_TRUE(Sees("OptionMenuDialog/DevTool"));
}

TEST_F(OptionsTest, TheDailyRewardWaitsForTheNameAndForAnEvent) {
  StartAfter(DevInGameTutorialAll | GuideForGainUltimateSpell | DevOpenTutorialChestAll);
  // The important notice is not looked at here.
  G::Preferences().SetInt("imp_notice_180622", 1);
  // The name lesson opens its dialog at once; leaving it with the old name completes the step.
  const std::string name = G::Uc().User->Name.value();
  WaitAndTap("ChangeUserNameDialog/CancelButton");
  StepUntil([] { return HasFlag(G::Uc().User->Tutorial, ChangeUserName); });
  EXPECT_EQ(G::Uc().User->Name, name);
  // Once the name step is done the tier dialog opens by itself, and tapping it leads on to the
  // tier's details. Both have to be gone before the menu can be used.
  WaitFor("TierLevelUpDialog");
  Wait(3);
  WaitAndTap("TierLevelUpDialog/Background");
  WaitAndTap("TierInfoDialog/CloseButton");
  WaitUntilGone("TierInfoDialog");

  OpenMenu();
  EXPECT_EQ(AlphaOf("BattleLog"), 1);
  WaitAndTap("OptionMenuDialog/DailyReward");
  // The tutorial no longer stands in the way, so the tap gets as far as the next check: offline,
  // no event is running.
  WaitFor(ByText(Nls::Str("진행중인 이벤트가 없습니다.")));
  EXPECT_TRUE(Sees("OptionMenuDialog"));
  WaitAndTap("OptionMenuDialog/BattleLog");
  WaitFor("BattleLogDialog");
  WaitUntilGone("OptionMenuDialog");
}

TEST_F(OptionsTest, TheDailyRewardIsDimmedUntilTheNameIsChosen) {
  StartAfter(InGameTutorialStage1 | GuideForGainUltimateSpell | DevOpenTutorialChestAll);
  OpenMenu();
  WaitAndTap("OptionMenuDialog/DailyReward");
  // No event is running here either, yet the tutorial's notice is the one shown, so that check
  // comes first.
  WaitFor(ByText(Nls::Str("튜토리얼에서는 사용할 수 없는 기능입니다.")));
}

TEST_F(OptionsTest, SettingsAreAppliedAtOnceAndKeptAfterARestart) {
  StartOffline();
  // Changing the field alone does not touch the sound. The dialog therefore shows Off, index 1,
  // while the music still plays at volume 1, and merely opening it must not bring the two into
  // line.
  G::Config().Bgm = false;
  OpenMenu();
  WaitAndTap("OptionMenuDialog/Setting");
  WaitFor("SettingDialog");
  Wait(0.5f);
  EXPECT_EQ(Selected("Bgm_Toggle"), 1);
  EXPECT_EQ(G::ResourceManager().FindAudioController("Common_BGM")->Volume(), 1) << "Showing changed the music";
  Screenshot("settings");

  WaitAndTap("Bgm_Toggle/On");
  EXPECT_EQ(G::ResourceManager().FindAudioController("Common_BGM")->Volume(), 1);
  for (const char* choice : {"Sfx_Toggle/Off", "QualitySetting_Toggle/Low", "CameraMotion_Toggle/ShakeOnly",
                             "TwoTab_Toggle/Off", "ChatFilter_Toggle/On", "EmotionFilter_Toggle/On"}) {
    WaitAndTap(std::string("SettingDialog/") + choice);
  }
  EXPECT_EQ(G::ResourceManager().FindAudioController("Common_UI")->Volume(), 0);
  // Low is stored as 0. Until the dialog closes the key may be missing, read as -1, or hold an
  // older level; either will do here.
  EXPECT_NE(G::Preferences().GetInt("Config_QualityLevel", -1), 0) << "Written before the dialog closed";
  WaitAndTap("SettingDialog/CloseButton");
  WaitUntilGone("SettingDialog");
  EXPECT_EQ(G::Preferences().GetInt("Config_QualityLevel", -1), 0);

  Restart();
  const ApplicationConfig& config = G::Config();
  EXPECT_TRUE(config.Bgm);
  EXPECT_FALSE(config.Sfx);
  EXPECT_EQ(config.QualityLevel, QualityLevel::Low);
  EXPECT_EQ(config.CameraMotion, CameraMotionConfigType::ShakeOnly);
  EXPECT_FALSE(config.TwoTab);
  EXPECT_TRUE(config.ChatFilter);
  EXPECT_TRUE(config.EmotionFilter);
  Open("SettingDialog");
  EXPECT_EQ(Selected("CameraMotion_Toggle"), 1);
  EXPECT_EQ(Selected("QualitySetting_Toggle"), 0);
  EXPECT_EQ(Selected("Sfx_Toggle"), 1);
}

TEST_F(OptionsTest, TheCountryIsChosenFromEveryOneAndKept) {
  StartOffline();
  Open("SettingDialog");
  WaitAndTap("SettingDialog/CountryButton");
  WaitFor("SelectLocaleDialog");
  Wait(0.5f);
  Screenshot("select_country");
  const Node& rows = Get("SelectLocaleDialog/LocaleSlots");
  // An assertion that ends the test, since a shorter list would have no row 56 to look at.
  ASSERT_EQ(rows.ChildCount(), 57);
  EXPECT_EQ(rows.Child(0).Name, "Global");
  EXPECT_EQ(rows.Child(56).Name, "Uruguay");

  // Leaving sends nothing.
  WaitAndTap("SelectLocaleDialog/CloseButton");
  WaitUntilGone("SelectLocaleDialog");
  const LocaleCode before = G::Uc().User->LocaleCode;
  // If the player started out in South Korea, the wait after the choice would be over at once and
  // prove nothing.
  EXPECT_NE(before, LocaleCode::KR);

  WaitAndTap("SettingDialog/CountryButton");
  WaitFor("SelectLocaleDialog");
  WaitAndTap("SelectLocaleDialog/SouthKorea");
  WaitUntilGone("SelectLocaleDialog");
  StepUntil([] { return G::Uc().User->LocaleCode == LocaleCode::KR; });
  EXPECT_EQ(TextOf("SettingDialog/Country/Value"), "SouthKorea");

  Restart();
  EXPECT_EQ(G::Uc().User->LocaleCode, LocaleCode::KR);
}

TEST_F(OptionsTest, ANewLanguageRestartsTheGameInIt) {
  StartOffline();
  Open("SettingDialog");
  WaitAndTap("SettingDialog/LanguageButton");
  WaitFor("SelectLanguageDialog");
  Wait(0.5f);
  Screenshot("select_language");
  std::vector<std::string> languages;
  for (const Node& row : Get("SelectLanguageDialog/LanguageSlots").Children()) languages.push_back(row.Name);
  // The whole list in its order: a language added, removed or moved has to be changed here too.
  EXPECT_THAT(languages, testing::ElementsAre("English", "French", "German", "Korean", "Portuguese", "Spanish"));

  // The same language asks nothing.
  WaitAndTap(std::string("LanguageSlots/") + std::string(EnumName(G::Config().LanguageCode)));
  WaitUntilGone("SelectLanguageDialog");
  EXPECT_FALSE(Sees("MessageBoxDialog"));

  // Whichever language the game started in, the other one is a real change: from English it picks
  // Korean, from Korean it picks English.
  const LanguageCode other =
      G::Config().LanguageCode == LanguageCode::Korean ? LanguageCode::English : LanguageCode::Korean;
  WaitAndTap("SettingDialog/LanguageButton");
  WaitAndTap(std::string("LanguageSlots/") + std::string(EnumName(other)));
  AnswerBox(Nls::Str("언어 설정을 변경하면 게임이 새로 시작됩니다.\n지금 변경하시겠습니까?"), QuestionResult::No);
  // Answering No must leave the language as it was, so that the next attempt is still a change.
  EXPECT_NE(G::Config().LanguageCode, other);

  WaitAndTap("SettingDialog/LanguageButton");
  WaitAndTap(std::string("LanguageSlots/") + std::string(EnumName(other)));
  AnswerBox(Nls::Str("언어 설정을 변경하면 게임이 새로 시작됩니다.\n지금 변경하시겠습니까?"), QuestionResult::Yes);
  // The choice is stored by number before the game starts over, so the new start can read it.
  EXPECT_EQ(G::Preferences().GetInt("LanguageCode", -1), static_cast<int>(other));
  const std::string settings = other == LanguageCode::Korean ? "설정" : "Settings";
  // Main is the scene both before and after the change, so waiting for the scene alone could end
  // too early. A word that reads differently in the two languages shows that the new texts are
  // loaded.
  StepUntil([&] { return Nls::Str("Settings") == settings; });
  WaitForScene(SceneName::Main);
  // The font changes with the language, not only the texts.
  EXPECT_EQ(G::Canvases().Fonts.Family(), other == LanguageCode::Korean ? "NanumSquareRound" : "Lato");

  Restart();
  EXPECT_EQ(G::Config().LanguageCode, other);
}

TEST_F(OptionsTest, AWebPageIsOfferedOnlyWhenItsSiteIsSet) {
  // Only this address is given, and before the start. The blog has none, so its entry is missing,
  // while the terms are found under this one.
  Options.Net.ResourceUrl = "https://res.velmor.test";
  StartOffline();
  Open("SettingDialog");
  EXPECT_FALSE(Sees("SettingDialog/Blog"));
  WaitAndTap("SettingDialog/Terms");
  // The machine records the links it is asked to open, so the whole address can be compared.
  EXPECT_THAT(Machine.OpenedLinks, testing::ElementsAre("https://res.velmor.test/res/vlm/1/TermsofService.html"));
}

}  // namespace
}  // namespace velmor
