/*
 * Follows the important notice through restarts, page changes and the closing of the tier ladder.
 * It may come once in each run until the player leaves the toggle ticked, and it stays away while
 * the tutorial battles are unfinished. The fixture asks for the notice before the game starts.
 */
#include "journeys/progress/progress_test.h"
#include "net/session/session.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

class ImportantNoticeTest : public GameTest {
 protected:
  ImportantNoticeTest() { ShowsImportantNotice = true; }

  void Restart() {
    Launch();
    WaitForFirstScene();
    // Gives the notice time to appear, so that its absence after a restart means something.
    Wait(1);
  }
  // The toggle comes ticked.
  void CloseNotice(bool doNotShowAgain) {
    if (!doNotShowAgain) WaitAndTap("ImportantNoticeDialog/Toggle");
    WaitAndTap("ImportantNoticeDialog/CloseButton");
    WaitUntilGone("ImportantNoticeDialog");
  }
};

TEST_F(ImportantNoticeTest, ShowsOnceARunUntilThePlayerSaysNoMore) {
  StartOffline();
  WaitFor("ImportantNoticeDialog");
  Wait(0.5f);
  Screenshot("important_notice");
  CloseNotice(false);

  G::ActivePageNavigator()->GoTo("Deck");
  Wait(1);
  G::ActivePageNavigator()->GoBack();
  Wait(1);
  EXPECT_FALSE(Sees("ImportantNoticeDialog"));

  Restart();
  WaitFor("ImportantNoticeDialog");
  CloseNotice(true);

  Restart();
  EXPECT_FALSE(Sees("ImportantNoticeDialog"));
}

TEST_F(ImportantNoticeTest, FollowsTheLeaguesWhenTheHomePageHasNotShownIt) {
  StartOffline();
  WaitFor("ImportantNoticeDialog");
  CloseNotice(false);
  // Clears the session's mark, as if the home page had never shown the notice in this run.
  G::Session().HasShownImportantNotice = false;
  const UiDialogHandle tiers = Open("TierInfoDialog");
  WaitAndTap("TierInfoDialog/CloseButton");
  WaitUntilHidden(tiers);
  WaitFor("ImportantNoticeDialog");
}

TEST_F(ImportantNoticeTest, WaitsForTheTutorialBattles) {
  StartOffline({.Edit = [](TrackableUserContext& uc) {
    uc.User.Set(&UserData::Tutorial, UserTutorial::InGameTutorialStage1 | UserTutorial::InGameTutorialStage2);
  }});
  Wait(1);
  EXPECT_FALSE(Sees("ImportantNoticeDialog"));
}

}  // namespace
}  // namespace velmor
