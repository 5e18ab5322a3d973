/*
 * Exercises the developers' dialogs: the tool dialog, the options within a battle and the choice
 * of a server. Two plain tests check the text rules without a game, the name list for skipping the
 * tutorial and the reading of a target rating. The others press the buttons and look at what has
 * changed in the player, the configuration, the developer's context or the requests that reached
 * the server. What a dialog offers depends on the build target, so a test that needs another
 * target sets it before the dialog opens.
 */
#include "battle/simulation/team/team_handler.h"
#include "battle_ui/camera/camera_controller.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "journeys/progress/progress_test.h"
#include "model/user_extensions.h"
#include "net/config/build_setting.h"
#include "net/session/session.h"
#include "protocol/messages/dev.h"
#include "resources/settings/application_config.h"
#include "screens/dev/dev_tool_dialog.h"
#include "support/launcher/battle_steps.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DevTools, TheSkipListEndsWithTheWholeTutorial) {
  // Every step there is still leaves the bits that no step has yet.
  using enum UserTutorial;
  const UserTutorial everyStep =
      DevInGameTutorialAll | DevOpenTutorialChestAll | ChangeUserName | GuideForGainUltimateSpell;
  EXPECT_THAT(SkippableTutorialNames(everyStep), ElementsAre("TutorialAll"));
  EXPECT_THAT(SkippableTutorialNames(TutorialAll), IsEmpty());
  // A step that is already done drops out of the list, so with only stage 1 done it begins at
  // stage 2. None is never offered as a step.
  const auto names = SkippableTutorialNames(UserTutorial::InGameTutorialStage1);
  EXPECT_EQ(names.front(), "InGameTutorialStage2");
  EXPECT_EQ(names.back(), "TutorialAll");
  EXPECT_EQ(std::ranges::count(names, "None"), 0);
  EXPECT_EQ(std::ranges::count(names, "InGameTutorialStage1"), 0);
}

TEST(DevTools, TheTargetRatingIsAtLeastTheLowestLeague) {
  // Numbers below 250 are raised to it, as 100 and -5 are, and 300 is kept. Empty text and 12x are
  // not numbers and give 250 too. 99999 is cut to 32767, the largest signed 16-bit value.
  const std::vector<std::pair<std::string, int>> cases{{"100", 250}, {"300", 300},     {"", 250},
                                                       {"12x", 250}, {"99999", 32767}, {"-5", 250}};
  for (const auto& [text, stored] : cases) EXPECT_EQ(ReadTargetTierRating(text), stored) << text;
}

class DevToolTest : public GameTest {
 protected:
  DevToolTest() { StartOffline(); }

  void Choose(const std::string& dropdown, const std::string& option) {
    WaitAndTap(dropdown);
    // The option is looked for only in the popup of its own dropdown, since the same text may also
    // stand elsewhere on the dialog.
    WaitAndTap(ByText(option).In(dropdown + "/Popup"));
  }
};

TEST_F(DevToolTest, GrantsGoodsOffline) {
  const int gold = G::Uc().User->Gold, gems = G::Uc().User->GetGem(), dust = G::Uc().User->Dust;
  const UiDialogHandle tools = Open("DevToolDialog");
  Screenshot("dev_tools");
  EXPECT_FALSE(Sees("LogViewerToggle")) << "only a developer's build has a log viewer";
  WaitAndTap("GoldPlusButton");
  // One tap grants both goods, 100000 gems and 10000 gold.
  StepUntil([&] { return G::Uc().User->GetGem() == gems + 100000; });
  EXPECT_EQ(G::Uc().User->Gold, gold + 10000);
  WaitAndTap("DustPlusButton");
  StepUntil([&] { return G::Uc().User->Dust == dust + 10000; });

  WaitAndTap("TestButton");
  RevealChest(*this);
  // The chest opens over the tools, which must still be there when it has been closed.
  EXPECT_TRUE(tools.Visible());
}

TEST_F(DevToolTest, GrantsRatingExperienceAndEveryItem) {
  // A copy and not a reference, so that it keeps the old values while the player's data changes.
  const UserData before = *G::Uc().User;
  Open("DevToolDialog");
  WaitAndTap("RatingPlusButton");
  StepUntil([&] { return G::Uc().User->TierRating == before.TierRating + 250; });
  WaitAndTap("ExpPlusButton");
  StepUntil([&] { return G::Uc().User->Exp == before.Exp + 1000; });
  WaitAndTap("GainAllItemsButton");
  // One spell stands for all the items here.
  StepUntil([] { return UserExtensions::HasSpellCard(G::Uc(), 120102); });

  Tap("FrameSlider");
  Step();
  // The tap moves the slider to where it lands, and the stored frame rate is the slider's value
  // cut to a whole number.
  EXPECT_EQ(G::Config().FrameRate, static_cast<int>(Get("FrameSlider").Require<Slider>().Value()));
  EXPECT_NE(G::Config().FrameRate, 30);
}

// Stands apart from DevToolTest because that fixture has already started the game in its
// constructor, while this test must edit the tutorial as it starts.
class DevToolSkipTest : public GameTest {};

TEST_F(DevToolSkipTest, SkipsTheRestOfTheTutorial) {
  StartOffline(
      {.Edit = [](TrackableUserContext& uc) { uc.User.Set(&UserData::Tutorial, UserTutorial::DevInGameTutorialAll); }});
  Open("DevToolDialog");
  // The last name is selected at first, not the first one in the list, so a plain tap on the
  // button skips everything.
  EXPECT_EQ(TextOf("SkipTutorialSelection"), "TutorialAll");
  EXPECT_EQ(Get("SkipTutorialSelection").Require<Dropdown>().Options().front(), "UnlockSecondTutorialChest");
  WaitAndTap("SkipTutorialButton");
  StepUntil([] { return G::Uc().User->Tutorial == UserTutorial::TutorialAll; });
  // With every bit set there is nothing left to offer, so the list empties and the button is
  // disabled.
  StepUntil([this] { return Get("SkipTutorialSelection").Require<Dropdown>().Options().empty(); });
  EXPECT_FALSE(Get("SkipTutorialButton").Require<CustomButton>().Interactable);
}

TEST_F(DevToolTest, KeepsTheMatchingOptionsAndTheMap) {
  // Set before the dialog opens, as the toggle for the log viewer is there only for this target.
  BuildSetting::Target() = "Dev";
  const UiDialogHandle tools = Open("DevToolDialog");
  EXPECT_EQ(TextOf("MapSelection"), DevToolDialog::kNoMapOption);
  Choose("MapSelection", "Meadow");
  EXPECT_EQ(G::DevContext().MapName, "Meadow");
  Choose("MapSelection", DevToolDialog::kNoMapOption);
  // The option for no map is stored as an empty name, not as its caption.
  EXPECT_EQ(G::DevContext().MapName, "");
  Choose("MapSelection", "Meadow");

  WaitAndTap("IsPvpDevUser");
  // 100 is below the lowest league, so 250 is what is stored, and the reopened dialog shows 250 as
  // well.
  Get("TargetTierRating_InputField").Require<InputField>().SetText("100");
  WaitAndTap("LogViewerToggle");
  EXPECT_TRUE(G::Config().LogViewer);
  Back();
  WaitUntilHidden(tools);
  EXPECT_TRUE(G::DevContext().IsPvpDevUser);
  EXPECT_EQ(G::DevContext().PvpMatchingTargetTierRating, 250);

  Open("DevToolDialog");
  EXPECT_EQ(TextOf("MapSelection"), "Meadow");
  EXPECT_EQ(TextOf("TargetTierRating_InputField"), "250");
}

TEST_F(DevToolTest, GivesUpABattleAndSwitchesTheCamera) {
  BuildSetting::Target() = "Dev";
  BattleSteps::EnterCampaign();
  BattleSteps::WaitForStart(*this);
  WaitAndTap("DevGameSceneOption/OptionButton");
  WaitFor("DevGameOptionDialog");
  Wait(0.5f);
  Screenshot("dev_battle_options");

  // Only a change of the mode is checked, whichever mode the battle began with.
  const CameraMode mode = CameraController::Current()->Mode();
  WaitAndTap("CameraChangeButton");
  EXPECT_NE(CameraController::Current()->Mode(), mode);
  WaitAndTap("BillboardToggle");
  EXPECT_FALSE(G::Config().ShowBillboardInGame);
  // The HUD goes, and comes back.
  WaitAndTap("UiToggle");
  // The toggle switches off the camera that draws the HUD, yet it can still be tapped to bring the
  // HUD back.
  EXPECT_FALSE(CameraController::Current()->UiCamera->Enabled());
  WaitAndTap("UiToggle");
  EXPECT_TRUE(CameraController::Current()->UiCamera->Enabled());
  WaitAndTap("GiveUpButton");
  BattleSteps::WaitForResult(*this);
  // Giving up must count as a victory for the other side.
  EXPECT_EQ(BattleSteps::Battle().Context.WinnerSide, BattleSteps::Battle().EnemyTeamHandler->Side);
}

class OnlineDevToolTest : public OnlineGameTest {};

TEST_F(OnlineDevToolTest, ATesterIsGrantedGoldAndGemsAndAPlayerNothing) {
  StartOnline({.Edit = [](TrackableUserContext& uc) { uc.User.Set(&UserData::Permission, UserPermission::Tester); }});
  SettleHome(*this);
  const UiDialogHandle tools = Open("DevToolDialog");
  WaitAndTap("GoldPlusButton");
  // A single tap sends two requests, gold first and then gems.
  StepUntil([&] { return Server.ReceivedOf<PqDevGainGoods>().size() == 2; });
  const auto grants = Server.ReceivedOf<PqDevGainGoods>();
  EXPECT_EQ(grants[0].Goods, Goods::Gold(10000));
  EXPECT_EQ(grants[1].Goods, Goods::Gem(100000));

  // The right is taken away in the server's account and pushed. The next tap must wait until the
  // client has learnt of it, or it would still count as a tester's.
  Account().Uc.User.Set(&UserData::Permission, UserPermission::Normal);
  Account().PushChanges();
  StepUntil([] { return G::Uc().User->Permission == UserPermission::Normal; });
  WaitAndTap("GemPlusButton");
  // There is nothing to wait for when no request is sent, so a fixed second passes before the
  // count is found unchanged.
  Wait(1);
  EXPECT_EQ(Server.ReceivedOf<PqDevGainGoods>().size(), 2u);
}

class SelectServerTest : public GameTest {};

TEST_F(SelectServerTest, AnAlphaBuildOffersItsOwnServerOnlyAndKeepsTheDialogOnTheBackKey) {
  // The target must be set before the launch. The test stops at the choice of a server and starts
  // no session.
  Options.Target = "Alpha";
  Launch();
  WaitFor("SelectServerDialog");
  Wait(0.5f);
  EXPECT_THAT(Get("ServerSelection").Require<Dropdown>().Options(), ElementsAre("Alpha"));
  Back();
  Wait(0.5f);
  EXPECT_TRUE(Sees("SelectServerDialog"));
}

}  // namespace
}  // namespace velmor
