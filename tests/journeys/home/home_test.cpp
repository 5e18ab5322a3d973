/*
 * Plays the home page offline: chests running on the clock, buttons that need a server, held
 * buttons, the training of a new player, and the way into campaign battles and back. The account
 * is set up by an Edit function before the start, and time passes through Wait, so chest timers
 * and animations are checked at chosen moments. Page() tells which page is open, but the
 * campaign's groups and its stages share one page name, so those tests also look for the slots
 * themselves.
 */
#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/rows/campaign.h"
#include "data/rows/chest.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/session/main_context.h"
#include "net/session/session.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/game_test.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

class HomeTest : public GameTest {
 protected:
  static std::string Page() { return G::ActivePageNavigator()->CurrentPageName(); }
  // Takes the untranslated key and returns once the text appears. The toast may still be up
  // afterwards, so a caller that needs it gone has to wait.
  void ExpectToast(const std::string& key) { WaitFor(ByText(Nls::Str(key))); }
};

// Slot 1 holds a locked chest and slot 2 one that finishes unlocking 90 seconds from now. The
// chests already held are cleared first, as another one being unlocked would change what slot 1
// offers.
void HoldTwoChests(TrackableUserContext& uc) {
  uc.Chests.Clear();
  uc.Chests.Set(1, UserChest::CreateLocked(Chest::GetChestId(ChestType::Normal, ChestRarityType::Rare, 1)));
  UserChest running = UserChest::CreateLocked(Chest::GetChestId(ChestType::Normal, ChestRarityType::Uncommon, 1));
  running.Unlock(Clock::ServiceNow().AddSeconds(90));
  uc.Chests.Set(2, running);
}

// A locked chest offers itself to be unlocked only while no other chest is unlocking.
TEST_F(HomeTest, ChestSlotsFollowTheClock) {
  StartOffline({.Edit = HoldTwoChests});
  Wait(1);
  const std::vector<Node*> slots = Selector("NormalChestSlot").Matches();
  // Slot ids start at 1 and the matched nodes at 0, so slot 2 is slots[1].
  const auto tapped = [&](int slotId) { return Sees(Selector("Tap").In(*slots.at(slotId - 1))); };
  EXPECT_TRUE(Sees(Selector("OpenPrice").In(*slots[1])));
  EXPECT_FALSE(tapped(1));
  EXPECT_FALSE(tapped(2));
  Screenshot("home");
  // With the second waited above, 91 seconds have passed, just beyond the 90 of the running chest.
  // Slot 2 can then be opened, and slot 1 may be unlocked because nothing else is running.
  Wait(90);
  EXPECT_FALSE(Sees("NormalChestSlot/OpenPrice"));
  EXPECT_TRUE(Sees(ByText(Nls::Str("OPEN")).In(*slots[1])));
  EXPECT_TRUE(tapped(1));
  EXPECT_TRUE(tapped(2));
}

TEST_F(HomeTest, WhatNeedsAServerSaysSoAndStaysUsable) {
  StartOffline({.Edit = HoldTwoChests});
  WaitAndTap("SocialButton");
  ExpectToast("오프라인 모드에서는 사용이 불가능합니다.");
  // The second attempt shows that a refusal leaves the button working.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Wait(2);
    WaitAndTap("StartButton");
    ExpectToast("Pvp 는 오프라인 모드에서는 진행할 수 없습니다.");
  }
  EXPECT_EQ(Page(), "Home");
}

// While held, the battle button lights up and a menu button grows; both settle again when let go.
TEST_F(HomeTest, HeldButtonsShowThatTheyAreHeld) {
  StartOffline();
  WaitFor("StartButton");
  Wait(1);
  TouchDown(PointOf("StartButton"));
  Wait(0.2f);
  EXPECT_TRUE(Sees("StartButton/Glow"));
  Screenshot("home_battle_held");
  TouchUp();
  Wait(0.2f);
  EXPECT_FALSE(Sees("StartButton/Glow"));

  // Letting go over the battle button counted as a tap, so its offline message comes up and is
  // awaited before the next button is held.
  WaitFor(ByText(Nls::Str("Pvp 는 오프라인 모드에서는 진행할 수 없습니다.")));
  const Node& deck = Get("DeckButton");
  TouchDown(PointOf("DeckButton"));
  Wait(0.2f);
  EXPECT_FLOAT_EQ(deck.LocalScale().x, 1.05f);
  // The finger moves off the button before it is lifted, so letting go is not a tap that would
  // open the deck page.
  TouchMove(PointOf("DeckButton") + Vec2(0, 300));
  TouchUp();
  Wait(0.2f);
  EXPECT_FLOAT_EQ(deck.LocalScale().x, 1);
}

TEST_F(HomeTest, ANewPlayerIsKeptToTheTraining) {
  StartOffline({.TutorialCompleted = false, .Edit = [](TrackableUserContext& uc) {
                  UserExtensions::MarkTutorialCompleted(uc, UserTutorial::InGameTutorialStage1);
                }});
  WaitFor("FingerTapGesture/Finger");
  EXPECT_EQ(TextOf("Training/Progress/Text"), "1/4");
  Screenshot("home_training");
  // The finger leaves the button's caption readable.
  const Rect caption = RectOf("StartButton/Text");
  // The label's box can be wider than its text, so the overlap is tested against the width of the
  // letters, centred in the box. The finger may cover the empty margins.
  const float letters = Get("StartButton/Text").Require<Label>().PreferredWidth();
  EXPECT_FALSE(
      RectOf("FingerTapGesture/Finger").Overlaps(Rect::FromCenter(caption.Center(), {letters, caption.Height})));
  WaitAndTap("CampaignButton");
  ExpectToast("모든 훈련에서 승리하세요.");
  EXPECT_EQ(Page(), "Home");
}

TEST_F(HomeTest, ATutorialBattleStartsBehindItsOwnLoadingDialog) {
  StartOffline({.TutorialCompleted = false, .Edit = [](TrackableUserContext& uc) {
                  UserExtensions::MarkTutorialCompleted(uc, UserTutorial::InGameTutorialStage1);
                }});
  WaitAndTap("StartButton");
  // The mode and the missing matching dialog are checked while loading, before the battle starts.
  WaitFor("TutorialGameLoadingDialog");
  EXPECT_EQ(G::GameContext().GameMode, GameModeType::Tutorial);
  EXPECT_FALSE(Sees("GameMatchingDialog"));
  BattleSteps::WaitForStart(*this);
}

TEST_F(HomeTest, AFoughtStageLeadsBackToTheListOfItsGroup) {
  StartOffline();
  WaitAndTap("CampaignButton");
  WaitAndTap("CampaignGroupSlot");
  WaitAndTap("CampaignSlot");
  WaitFor("GameLoadingDialog");
  EXPECT_EQ(G::GameContext().GameMode, GameModeType::Campaign);
  // Read while the context still describes this battle, so that the list shown afterwards can be
  // compared with the stage that was fought.
  const std::string stageName = Campaign::Table()[G::GameContext().ModeExtraValue].Name;

  BattleSteps::WaitForStart(*this);
  Back();
  AnswerBox(Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다."), QuestionResult::Yes);
  BattleSteps::WaitForResult(*this);
  BattleSteps::GoHome(*this);
  StepUntil([] { return Page() == "Campaign"; });
  WaitFor("CampaignSlot");
  EXPECT_EQ(TextOf("CampaignSlot/Name"), stageName);
  // The remembered group has been used up by opening its list, so it is back to 0 and going back
  // leads to the groups.
  EXPECT_EQ(G::MainContext().CurrentCampaignGroupId, 0);
  WaitAndTap("GoBackButton");
  WaitUntilGone("CampaignSlot");
  EXPECT_EQ(Page(), "Campaign");
}

TEST_F(HomeTest, TheCampaignOpensAGroupAndGoesBackStepByStep) {
  StartOffline();
  WaitAndTap("CampaignButton");
  WaitFor("CampaignGroupSlot");
  // The number of stages is left open, so the check holds however many the group has. A new player
  // has cleared none.
  EXPECT_THAT(TextOf("CampaignGroupSlot/State"), testing::MatchesRegex(Format("0 / [0-9]+  {0}", Nls::Str("클리어"))));
  // In the card's top right corner, clear of its frame.
  EXPECT_EQ(Get("CampaignGroupSlot/Badge").AnchoredPosition3D(), Vec3(140, 260, 0));
  Wait(1);
  Screenshot("campaign_groups");
  WaitAndTap("CampaignGroupSlot/Lock");
  ExpectToast("티어 등급이 충분하지 않습니다.");
  Wait(2);

  WaitAndTap("CampaignGroupSlot");
  WaitFor("CampaignSlot");
  Wait(1);
  Screenshot("campaign_stages");
  // Going back from the stages closes the list but stays on the campaign page. The next step back
  // leads home, and one more from there brings up a message box.
  WaitAndTap("GoBackButton");
  WaitUntilGone("CampaignSlot");
  EXPECT_EQ(Page(), "Campaign");
  Back();
  StepUntil([] { return Page() == "Home"; });
  Back();
  WaitFor("MessageBoxDialog");
}

}  // namespace
}  // namespace velmor
