/*
 * Checks the bar that shows gold, gems and level against the player's account. Tests change the
 * account first and read the bar's texts after, either directly or while a gain is being animated.
 * An animation is given only the size of the gain and works back from the account to where its
 * count starts, so the account must already hold the new amount when it begins. Other tests cover
 * dialogs, the way to the shop and the end of the bar.
 */
#include "ui/widgets/bars/stat_bar.h"

#include "core/events/event_system.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_loader.h"
#include "support/ui/ui_test.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/navigation/page_navigator.h"
#include "ui/navigation/tab_controller.h"
#include "ui/widgets/bars/user_levels.h"

namespace velmor {
namespace {

class StatBarTest : public UiTest {
 protected:
  // The bar is a member initializer and so exists before this body runs; the amounts set here
  // reach it as a change of the account.
  StatBarTest() {
    Screen();
    Own(1000, 100);
  }

  void Own(int gold, int gems) {
    Player().Change([=](TrackableUserContext& uc) {
      uc.User.Set(&UserData::Gold, gold);
      uc.User.Set(&UserData::GemEvent, gems);
    });
  }
  // Sets experience and the level that follows from it in one change, so that the bar never sees
  // one without the other.
  void Reach(int exp) {
    Player().Change([=](TrackableUserContext& uc) {
      uc.User.Set(&UserData::Exp, exp);
      uc.User.Set(&UserData::Level, static_cast<uint8_t>(LevelOfExp(exp)));
    });
  }
  std::string Purse() const { return _bar.Accessor.Gold_Text->Text + " " + _bar.Accessor.Gem_Text->Text; }
  std::string Level() const { return _bar.Accessor.Level_Text->Text + " " + _bar.Accessor.Level_ExpText->Text; }

  StatBar& _bar = StatBar::Show();
};

TEST_F(StatBarTest, FollowsTheAccountButHoldsGainsBackDuringARewardedRequest) {
  Own(1234567, 0);
  EXPECT_EQ(Purse(), "1,234,567 0");
  // From here a loss still shows at once, while a gain waits for the refresh event: gold falls to
  // 900, but the 50 gems stay at 0.
  G::EventSystem().Trigger(SetUserDataChangeFlagEvent{false});
  Own(900, 50);
  EXPECT_EQ(Purse(), "900 0");
  G::EventSystem().Trigger(RefreshCurrentGoodsEvent{});
  EXPECT_EQ(Purse(), "900 50");
}

TEST_F(StatBarTest, ShowsTheWayToTheNextLevel) {
  Reach(RequiredExpOfLevel(3) + 5);
  EXPECT_EQ(Level(), Format("Lv.3 5 /{0}", RequiredExpOfLevel(4) - RequiredExpOfLevel(3)));
  // At the highest level there is no next one to count towards, so a word takes the place of the
  // two numbers.
  Reach(RequiredExpOfLevel(UserLevel::MaxLevel()));
  EXPECT_EQ(Level(), Format("Lv.{0} {1}", UserLevel::MaxLevel(), Nls::Str("최대")));

  // Experience short of the level, as a server may send, shows an empty bar rather than a count below nothing.
  Player().Change([](TrackableUserContext& uc) {
    uc.User.Set(&UserData::Level, uint8_t{5});
    uc.User.Set(&UserData::Exp, 0);
  });
  EXPECT_EQ(Level(), Format("Lv.5 0 /{0}", RequiredExpOfLevel(6) - RequiredExpOfLevel(5)));
}

TEST_F(StatBarTest, AGainFliesInAndCountsUp) {
  Reach(RequiredExpOfLevel(3) + 20);
  Own(1730, 100);
  // The count runs from 1730 - 730 = 1000 up to 1730. For almost the first second only the icons
  // fly and the counter stands at 1,000.
  _bar.ShowGoodsAnimation(GoodsType::Gold, 730, {0, -100, 0});
  EXPECT_TRUE(Sees(ByText("+730")));
  Wait(0.3f);
  Screenshot("goods_bar");
  Wait(0.65f);
  EXPECT_EQ(Purse(), "1,000 100");
  EXPECT_EQ(Selector("ui_coin").Matches().size(), 7u);
  Wait(0.4f);
  // Comparing as text works because every amount between 1,000 and 1,730 has the same number of
  // characters.
  EXPECT_GT(Purse(), "1,000 100");
  EXPECT_LT(Purse(), "1,730 100");
  Wait(1);
  EXPECT_EQ(Purse(), "1,730 100");
  EXPECT_FALSE(Sees("ui_coin") || Sees(ByText("+730")));
  EXPECT_EQ(Get("StatBar/Gold").LocalScale(), Vec3(1));
}

TEST_F(StatBarTest, InterruptedGainsLeaveTheTrueAmountAndNoIcons) {
  _bar.ShowGoodsAnimation(GoodsType::Gold, 500, {});
  Wait(1.2f);
  // The first gain is still under way here. The second starts from 1200 - 200 = 1000, and the
  // purse below shows that the first no longer writes to it.
  Own(1200, 100);
  _bar.ShowGoodsAnimation(GoodsType::Gold, 200, {});
  Wait(0.5f);
  EXPECT_EQ(Purse(), "1,000 100");
  Own(300, 100);
  StatBar::Hide();
  Step();
  // The bar comes back with the account's 300, and the wait shows that no leftover count writes
  // over it.
  StatBar::Show();
  EXPECT_FALSE(Sees("ui_coin"));
  Wait(2);
  EXPECT_EQ(Purse(), "300 100");
}

// A whole screen left at once stops every animation wherever it is: while the icons load, before the count, while it
// climbs, or on its last frame. The counter still ends at the amount, the floating text goes and the level panel stands
// where it was moving. A count stopped on its way ends at once; one that has not begun yet begins once the icons are
// in.
TEST_F(StatBarTest, AGainCutShortAnywhereStillEndsWhole) {
  const int exp = RequiredExpOfLevel(4) + 30;
  Node& panel = *_bar.Accessor.Level;
  // Somewhere else than where the gain moves it, as a screen may have put it.
  const Vec2 resting = panel.AnchoredPosition() + Vec2(0, 40);
  for (const float killedAfter : {0.0f, 0.15f, 0.5f, 1.3f, 1.69f}) {
    SCOPED_TRACE(killedAfter);
    // The round before left the panel moved and the account at its final amounts, so each round
    // sets everything back before the gain.
    panel.SetAnchoredPosition(resting);
    Reach(RequiredExpOfLevel(3) + 20);
    Own(1000, 100);
    Reach(exp);
    Own(1730, 100);
    _bar.ShowGoodsAnimation(GoodsType::Gold, 730, {0, -100, 0});
    // The gain is exactly the step between the two experience values set above, so the count
    // begins at level 3 with 20.
    _bar.ShowExpAnimation(exp - RequiredExpOfLevel(3) - 20, {0, -100, 0});
    Wait(killedAfter);
    G::Animations().KillTweens();
    Step();
    const std::string purse = "1,730 100";
    const std::string level = Format("Lv.4 30 /{0}", RequiredExpOfLevel(5) - RequiredExpOfLevel(4));
    // At 0 the count has not begun, so there is no final amount to expect until the wait below.
    if (killedAfter > 0) {
      EXPECT_EQ(Purse(), purse);
      EXPECT_EQ(Level(), level);
    }
    EXPECT_FALSE(Sees(ByText("+730")));
    // The move changes only the height, to 13, and keeps the x it found.
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(resting.x, 13));
    // Time enough for a whole animation, which shows that nothing stopped above goes on and
    // changes the result.
    Wait(2);
    EXPECT_EQ(Purse(), purse);
    EXPECT_EQ(Level(), level);
    EXPECT_FALSE(Sees("ui_coin"));
    EXPECT_EQ(Get("StatBar/Gold").LocalScale(), Vec3(1));
  }
}

TEST_F(StatBarTest, ExperiencePassesThroughEachLevel) {
  const int amount = RequiredExpOfLevel(5) - RequiredExpOfLevel(3);
  // One point past level 5, so the count starts one point into level 3. The samples fall 1.2, 1.7
  // and 2.2 seconds in and find a different level each time.
  Reach(RequiredExpOfLevel(5) + 1);
  _bar.ShowExpAnimation(amount, {});
  for (const auto& [seconds, level] : {std::pair{1.2f, "Lv.3"}, {0.5f, "Lv.4"}, {0.5f, "Lv.5"}}) {
    Wait(seconds);
    EXPECT_EQ(_bar.Accessor.Level_Text->Text, level);
  }
}

TEST_F(StatBarTest, StaysAboveADialogWithoutItsPlusButtons) {
  // This simple box leaves the plus buttons within reach. The box opened after it hides them but
  // stays below the bar, and they return once the modals are hidden.
  G::UiManager().ShowSimpleMessageBox("Hello");
  Step(2);
  EXPECT_TRUE(CanReach("Gold/PlusButton"));
  const auto box = WaitUntilShown(G::UiManager().ShowMessageBox(MessageCaption::Notice, "Hello", QuestionType::Ok));
  EXPECT_FALSE(Sees("PlusButton"));
  EXPECT_TRUE(CanReach("StatBar/Gold"));
  G::UiManager().HideAllModals();
  EXPECT_TRUE(Sees("Gem/PlusButton"));
}

TEST_F(StatBarTest, LeadsToTheShopOnceTheTutorialIsOver) {
  const Node& pages = Show(R"(
    <PageNavigator>
      <PageItem name="Home"/>
      <PageItem name="Shop" with="TabController" tabButtons="./*"><For i="0 1 2 3"><TabButton/></For></PageItem>
    </PageNavigator>)");
  PageNavigator& navigator = *G::ActivePageNavigator();
  navigator.AddPages(pages);
  navigator.GoTo("Home");
  // Before the tutorial is done, the button brings up a message instead of the shop.
  WaitAndTap("Gold/PlusButton");
  WaitFor(ByText(Nls::Str("튜토리얼을 모두 완료하세요.")));

  Player().SkipTutorial();
  WaitAndTap("Gem/PlusButton");
  EXPECT_EQ(navigator.CurrentPageName(), "Shop");
  Wait(0.3f);
  // The shop is already open, so the depth stays at 2 and only the tab changes, to the one with
  // index 3.
  WaitAndTap("Gold/PlusButton");
  EXPECT_EQ(navigator.CurrentDepth(), 2);
  EXPECT_EQ(pages.At("Shop").Require<TabController>().CurrentTabIndex(), 3);

  navigator.GoBack();
  UiDialogHelper::ShowGoToGemShopMessageBox();
  WaitAndTap(ByText(Nls::Str("YES")));
  WaitFor("Shop");
}

TEST_F(StatBarTest, ADestroyedBarHearsOfNoSceneChange) {
  // The reference held by the fixture is dead from here on, so nothing below may use it.
  _bar.GetNode().Destroy();
  Assets.Files["Scenes/Empty.xml"] = "<Node/>";
  Step();
  // A bar still listening would be called by this change of scene; instead the global one has to
  // stay null.
  G::Scenes().LoadAsync("Empty");
  Step();
  EXPECT_EQ(G::StatBar(), nullptr);
}

}  // namespace
}  // namespace velmor
