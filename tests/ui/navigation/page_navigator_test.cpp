/*
 * Drives a page navigator over three pages and checks its history, its lock, its transitions and
 * its sounds. Each page appends the hooks it receives to a string, so an expectation on that
 * string checks both which hooks ran and in what order. The fixture builds the pages from a layout
 * and hands them to the navigator that the layout made active, and the tests then steer it by page
 * name.
 */
#include "ui/navigation/page_navigator.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_player.h"
#include "engine/scene/component_registry.h"
#include "support/ui/ui_test.h"

namespace velmor {
namespace {

class ProbePage : public PageItem {
 public:
  VELMOR_COMPONENT(ProbePage, PageItem, Music)

  std::string Music;
  bool AllowsBack = true;
  std::string Hooks;

  std::string Bgm() const override { return Music; }
  void OnPageLoad() override { Hooks += "load "; }
  // The parameter is written into the log as a number, so a test has to pass an int or nothing:
  // GoTo("Home", 1) leaves "show1 ".
  void OnPageShow(const std::any& parameter) override {
    Hooks += parameter.has_value() ? "show" + std::to_string(ArgumentOf<int>(parameter)) + " " : "show ";
  }
  void OnPageHide(bool onDestroy) override { Hooks += onDestroy ? "destroy " : "hide "; }
  bool OnBackRequested() override { return AllowsBack; }
};

class PageNavigatorTest : public UiTest {
 protected:
  // The page class has to be registered before the layout that names it is read.
  PageNavigatorTest() {
    G::Components().Add<ProbePage>();
    _root = &Show(R"(
      <PageNavigator anchor="fill">
        <ProbePage name="Home" anchor="fill" music="BGM_Home"/>
        <ProbePage name="Shop" anchor="fill" transitionType="HorizontalSlide"/>
        <ProbePage name="Deck" anchor="fill" transitionType="Anchor" transitionTfs="Side Foot Middle">
          <Node name="Side" anchor="left" pos="100 30"/>
          <Node name="Foot" anchor="fill-bottom" pos="10 50"/>
          <Node name="Middle" pos="5 5"/>
        </ProbePage>
      </PageNavigator>)");
    Navigator().AddPages(*_root);
  }

  static PageNavigator& Navigator() { return *G::ActivePageNavigator(); }
  ProbePage& Page(std::string_view name) { return _root->At(name).Require<ProbePage>(); }

  Node* _root;
};

// Replacing puts Deck in Shop's place, so the page before it is Home and one step back leaves a
// depth of 1. Home gets its first parameter again, but it is loaded only the first time.
TEST_F(PageNavigatorTest, GoesBackThroughItsHistoryWithEachPagesParameter) {
  Navigator().GoTo("Home", 1);
  EXPECT_FALSE(Navigator().GoBack());
  Navigator().GoTo("Shop");
  Navigator().ReplaceTo("Deck");
  EXPECT_EQ(Navigator().PreviousPageName(), "Home");
  EXPECT_TRUE(Page("Deck").Active());
  EXPECT_FALSE(Sees("Home") || Sees("Shop"));

  EXPECT_TRUE(Navigator().GoBack());
  EXPECT_EQ(Page("Home").Hooks, "load show1 hide show1 ");
  EXPECT_EQ(Navigator().CurrentDepth(), 1);
}

// Only the last page added is loaded and shown, once the history is declared done. Home stays
// untouched until going back reaches it, and that is when its load hook runs.
TEST_F(PageNavigatorTest, AHistoryCanBeBuiltWithoutShowingIt) {
  Navigator().AddPageHistory("Home");
  Navigator().AddPageHistory("Shop", 2);
  Navigator().AddPageHistoryDone();
  EXPECT_EQ(Page("Home").Hooks, "");
  EXPECT_EQ(Page("Shop").Hooks, "load show2 ");
  EXPECT_FALSE(Navigator().IsTransitionPlaying());
  Navigator().GoBack();
  EXPECT_EQ(Page("Home").Hooks, "load show ");
}

TEST_F(PageNavigatorTest, TheLockAndThePageCanRefuse) {
  LogCapture log;
  Navigator().GoTo("Home");
  Navigator().LockPage("Shop");
  EXPECT_FALSE(Navigator().GoTo("Deck"));
  EXPECT_TRUE(log.Contains("GoTo(Deck) is canceled by PageLock(Shop)"));
  EXPECT_TRUE(Navigator().GoTo("Shop"));
  // The lock holds for going back too, as that would lead to Home.
  EXPECT_FALSE(Navigator().GoBack());

  // The lock is lifted first, so that the next refusal can only come from the page itself.
  Navigator().LockPage(std::nullopt);
  Page("Shop").AllowsBack = false;
  EXPECT_FALSE(Navigator().GoBack());
  EXPECT_EQ(Navigator().CurrentDepth(), 2);
}

TEST_F(PageNavigatorTest, PagesSlideOrFlyInAndAnInterruptedOneSnapsHome) {
  Navigator().GoTo("Home");
  Navigator().GoTo("Shop");
  // Read before any frame passes: the page starts 1280 to the right. Leaving for Deck in mid-slide
  // puts it back at 0.
  EXPECT_EQ(_root->At("Shop").LocalPosition().x, 1280);
  Navigator().GoTo("Deck");
  EXPECT_EQ(_root->At("Shop").LocalPosition().x, 0);
  // A part starts mirrored across the edge it is anchored to: x goes from 100 to -100 on the left,
  // y from 50 to -50 at the bottom. Middle has no edge and stays put.
  EXPECT_EQ(Get("Side").AnchoredPosition(), Vec2(-100, 30));
  EXPECT_EQ(Get("Foot").AnchoredPosition(), Vec2(10, -50));
  EXPECT_EQ(Get("Middle").AnchoredPosition(), Vec2(5, 5));
  StepUntil([] { return !Navigator().IsTransitionPlaying(); });
  EXPECT_EQ(Get("Side").AnchoredPosition(), Vec2(100, 30));
}

TEST_F(PageNavigatorTest, LoadsTheMusicOnceAndOtherwiseTurnsThePageAudibly) {
  Navigator().GoTo("Home");
  EXPECT_TRUE(G::Audio().IsPlaying("SFX_SceneChangeIn"));
  StepUntil([] { return G::Audio().CurrentMusicId() == "BGM_Home"; });

  Navigator().GoTo("Shop");
  // With the music stopped but already loaded, going back starts it at once and without the page
  // sound. The second time nobody stops it, so the page is heard turning.
  G::Audio().StopMusic();
  Navigator().GoBack();
  EXPECT_EQ(G::Audio().CurrentMusicId(), "BGM_Home");
  EXPECT_FALSE(G::Audio().IsPlaying("SFX_SceneChangeOut"));

  Navigator().GoTo("Shop");
  Navigator().GoBack();
  EXPECT_TRUE(G::Audio().IsPlaying("SFX_SceneChangeOut"));
}

}  // namespace
}  // namespace velmor
