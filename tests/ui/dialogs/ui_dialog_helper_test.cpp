/*
 * Tests the helper that decides which dialogs the main scene opens, and in what order, from flags
 * in the main context and from the user's data. Every template it may ask for is replaced by the
 * same small dialog class, so tests tell dialogs apart by node name and read the argument each was
 * shown with. Tests set the flags or user data, run the helper, close what appears, and run it
 * again to see what was used up and what was kept.
 */
#include "ui/dialogs/ui_dialog_helper.h"

#include <gmock/gmock.h>

#include "core/time/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/preferences.h"

#include "support/ui/ui_test.h"
#include "ui/dialogs/arguments/card_info.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the place of the screens' dialogs, which belong to a higher layer.
class StandInDialog : public UiDialog {
 public:
  // Kept after showing, so that a test can unpack the argument the helper built.
  std::any Param;

 private:
  void OnShow(const std::any& param) override { Param = param; }
};

class UiDialogHelperTest : public UiTest {
 protected:
  UiDialogHelperTest() {
    // The class must be registered before a template is loaded, since the XML below names it as an
    // element.
    G::Components().Add<StandInDialog>();
    for (const std::string name : {"OpenChest", "TierLevelUp", "TierInfo", "LevelUp", "DailyReward", "NewSummoner",
                                   "ChampionCardInfo", "SpellInfo", "SpawnSpellInfo"}) {
      Assets.Files["UiTemplateDialog/" + name + "Dialog.xml"] = "<StandInDialog/>";
    }
    Assets.Files["Scenes/LoginScene.xml"] = "<Node/>";
  }

  // Runs the queue, closing each dialog as it comes.
  std::vector<std::string> RunQueue() {
    // One call starts the queue, and closing a dialog lets the next one come. The two frames after
    // each Hide give it time to appear; the loop ends when no dialog is open.
    UiDialogHelper::ShowMainSceneDialogs();
    std::vector<std::string> shown;
    while (const auto top = G::UiManager().GetLastModalHandle()) {
      shown.push_back(WaitUntilShown(*top).Dialog()->GetNode().Name);
      top->Dialog()->Hide();
      Step(2);
    }
    return shown;
  }

  // Returns false when no box was opened. Otherwise it answers the box and waits for it to close,
  // so that the next call cannot mistake it for a new one.
  bool AsksForARating(const char* answerButton) {
    UiDialogHelper::TryShowRatingDialog();
    const auto box = G::UiManager().GetLastModalHandle();
    if (!box) return false;
    WaitAndTap(answerButton);
    WaitUntilHidden(*box);
    return true;
  }

  // A reference to the shared context, so flags set through it are the ones the helper reads.
  MainContext& _waiting = G::MainContext();
};

TEST_F(UiDialogHelperTest, TheQueueStopsAtAChestAndKeepsARiseThatIsTooSmall) {
  _waiting.ChestOpenResult.emplace();
  // Both rises are flagged while the player's levels are still too low for them. The first two
  // runs must pass over them without clearing the flags; once both levels are 2, the third run
  // shows them.
  _waiting.TierLevelUp = _waiting.LevelUp = true;
  _waiting.GainedSummonerId = 100002;
  EXPECT_THAT(RunQueue(), ElementsAre("OpenChestDialog"));
  EXPECT_THAT(RunQueue(), ElementsAre("NewSummonerDialog"));

  G::Uc().User.Set(&UserData::TierLevel, uint8_t{2});
  G::Uc().User.Set(&UserData::Level, uint8_t{2});
  EXPECT_THAT(RunQueue(), ElementsAre("TierLevelUpDialog", "TierInfoDialog", "LevelUpDialog"));
  // The flags were used up by the run before.
  EXPECT_THAT(RunQueue(), IsEmpty());
}

TEST_F(UiDialogHelperTest, TheDailyRewardOpensOnceAndOnlyAfterTheTutorial) {
  Tables().Festivals(R"([{"Type": "DailyReward", "Id": 4, "Countries": ["Etc", "US"],
                         "StartTime": "2024-01-01T00:00:00Z", "EndTime": "2025-01-01T00:00:00Z"}])");
  // The same id as the festival row above; without this entry there is no reward to match it.
  G::Uc().DailyRewards.Set(4, {});
  EXPECT_THAT(RunQueue(), IsEmpty());
  G::Uc().User.Set(&UserData::Tutorial, UserTutorial::ChangeUserName);
  EXPECT_THAT(RunQueue(), ElementsAre("DailyRewardDialog"));
  EXPECT_THAT(RunQueue(), IsEmpty());
}

TEST_F(UiDialogHelperTest, MaintenanceClosesEverythingOpensOnlyWebLinksAndLogsOut) {
  // The first link is refused with an error in the log, which would otherwise fail the test.
  AllowErrors("file:///");
  for (const char* link : {"file:///bin/sh", "https://example.com/notice"}) {
    const auto other = Open("TierInfoDialog");
    _waiting.IsMaintenanceProgress = true;
    _waiting.MaintenanceDetailLinkUrl = link;
    UiDialogHelper::ShowMainSceneDialogs();
    // Checked without stepping a frame, so the open dialog must be closed within the call itself.
    EXPECT_FALSE(other.Visible());
    WaitAndTap(ByText(Nls::Str("상세보기")));
    // Waits for the fader to come before waiting for it to go; waiting only for its absence would
    // succeed before the fade had begun.
    WaitFor("ScreenFader");
    WaitUntilGone("ScreenFader");
    // Holds for both links: a refused link must not keep the player from being logged out.
    EXPECT_EQ(G::Scenes().CurrentScene(), "LoginScene");
  }
  EXPECT_THAT(Machine.OpenedLinks, ElementsAre("https://example.com/notice"));
}

TEST_F(UiDialogHelperTest, TheRatingWaitsForAQuietMomentThenAWeekThenForEver) {
  Tables().Rule(R"({"NormalChestSlotCount": 1, "HonorChestPointEach": 10})");
  G::Uc().User.Set(&UserData::Tutorial, UserTutorial::TutorialAll);
  EXPECT_FALSE(AsksForARating("SecondButton"));

  G::Uc().Chests.Set(1, {});
  // Far enough off that the days added below, 6.9 + 0.2 + 9000 = 9007.1, never reach it. The last
  // refusal therefore cannot be blamed on a free chest that has become ready.
  G::Uc().SpecialChestOpenTimes.Set(ChestType::Free, Clock::ServiceNow().AddDays(10000));
  EXPECT_TRUE(AsksForARating("SecondButton"));
  EXPECT_THAT(G::Preferences().GetString("RatingPreferenceKey"), testing::StartsWith("2024/06/10 12:00:"));
  // 6.9 days is still within the week, and 0.2 more makes 7.1, just past it.
  DeviceClock().Advance(TimeSpan::FromDays(6.9));
  EXPECT_FALSE(AsksForARating("FirstButton"));
  DeviceClock().Advance(TimeSpan::FromDays(0.2));
  // The first button is the one that rates now, and after that answer the question must not return
  // however long the wait.
  EXPECT_TRUE(AsksForARating("FirstButton"));
  DeviceClock().Advance(TimeSpan::FromDays(9000));
  EXPECT_FALSE(AsksForARating("FirstButton"));
}

TEST_F(UiDialogHelperTest, ACardOpensItsOwnDialogAtTheLevelOwned) {
  const auto show = [&](CardType type, int cardId) -> StandInDialog& {
    // Clears the previous dialog first, so the one returned is the one this call opened.
    G::UiManager().HideAllModals();
    return *WaitUntilShown(UiDialogHelper::ShowCardDialog(type, cardId, true, 100001)).Dialog<StandInDialog>();
  };
  // The call passes no level, so the helper must look it up in the player's collection.
  EXPECT_EQ(ArgumentOf<ChampionCardInfoDialogArgument>(show(CardType::Champion, 110001).Param).CardLevel, 1);
  EXPECT_EQ(ArgumentOf<ChampionCardInfoDialogArgument>(show(CardType::Champion, 110006).Param).CardLevel, 0);
  // Two cards of the same type lead to different dialogs: this one to the spawn dialog, the next
  // to the plain spell dialog.
  EXPECT_EQ(show(CardType::Spell, 120001).GetNode().Name, "SpawnSpellInfoDialog");
  EXPECT_EQ(ArgumentOf<SpellInfoDialogArgument>(show(CardType::Spell, 120003).Param).SummonerCardLevel, 1);
  EXPECT_TRUE(Sees("SpellInfoDialog"));
}

}  // namespace
}  // namespace velmor
