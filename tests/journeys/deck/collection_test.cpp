#include "core/time/thread_time.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "engine/input/input.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/state.h"
#include "engine/scene/engine.h"
#include "journeys/deck/deck_test.h"
#include "model/rules/gains.h"
#include "ui/badges/badge_context.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using CollectionTest = DeckTest;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

TEST_F(CollectionTest, ListsEveryCardByCategoryAndFollowsWhatIsFound) {
  StartOffline();
  const auto chooseCategory = [&](int index) { Choose(Get("CategoryToggleGroup").Child(index)); };
  Choose("CollectionButton");
  EXPECT_THAT(Listed(), ElementsAre(kOrrin, kMaple, 100003));
  EXPECT_THAT(TextOf("CountText"), EndsWith("1 / 3"));
  chooseCategory(1);
  EXPECT_THAT(Listed(), SizeIs(6));
  Screenshot("collection_champions");

  Choose("SpellTab");
  EXPECT_THAT(Listed(), SizeIs(9));
  Screenshot("collection_spells");
  TurnWheel("ScrollRect", -5);
  chooseCategory(2);
  EXPECT_THAT(Listed(), SizeIs(5));
  // The grid was made with room for the largest category and only hides what this one does not need.
  EXPECT_EQ(SlotsMade(), SpellCard::GetMaxSpellCountUsableOnDeckGroupBySummoner());
  EXPECT_THAT(TextOf("CountText"), EndsWith("0 / 5"));
  ChangeUser([](auto& uc) { UserExtensions::GainGoods(uc, Goods::SpellCard(120205)); });
  EXPECT_THAT(TextOf("CountText"), EndsWith("1 / 5"));
  EXPECT_TRUE(Sees(Selector("RedBg").In(Get("CategoryToggleGroup").Child(2))));
  EXPECT_TRUE(Sees("SpellTab/RedBg"));
  Screenshot("collection_new_spell");
  Choose(Card(120205));
  EXPECT_FALSE(Sees("SpellTab/RedBg"));
  Choose("CloseButton");

  Choose("RuneTab");
  EXPECT_EQ(Listed().front(), kEpicSummonerRune);
  EXPECT_EQ(SlotsMade(), Rune::GetMaxCollectableRuneCountGroupByType());
  Screenshot("collection_runes");
  Choose("SpellTab");
  EXPECT_THAT(Listed(), Contains(kBoneRabble));
  Choose("GoBackButton");
  EXPECT_EQ(G::ActivePageNavigator()->CurrentPageName(), "Home");
}

// The engine's budget for a page is 1 ms of our own time a frame and 30 draw calls. Every list of every tab is flicked
// and left to glide. Our own time is the frame's work and its drawing, less what the driver spends in its calls: both
// are the time of this thread alone, so that a busy machine counts less against the page.
TEST_F(CollectionTest, ScrollingEveryCardKeepsWithinTheFrameBudget) {
  Options.Window.Mode = DisplayMode::Offscreen;
  StartOffline({.Rich = true});
  Choose("CollectionButton");
  const gl::DriverTime driver;
  std::vector<double> work, drawing, whole, inDriver, own;
  int drawCalls = 0, listed = 0;
  const auto flick = [&](const std::string& list) {
    SCOPED_TRACE(list);
    Wait(1);
    // The first picture of a list uploads what it shows, which a window would have done frames ago.
    G::Engine().Draw();
    listed += static_cast<int>(Listed().size());
    Node& content = Get("CardSlots");
    const float restingY = content.LocalPosition().y;
    float furthest = 0;
    const auto frame = [&] {
      const double start = ThreadSeconds(), driverBefore = driver.Seconds();
      StepFrame(kFrame);
      const double drawn = ThreadSeconds();
      gl::FrameStatistics() = {};
      G::Engine().Draw();
      const double end = ThreadSeconds(), driverMs = 1e3 * (driver.Seconds() - driverBefore);
      work.push_back(1e3 * (drawn - start));
      drawing.push_back(1e3 * (end - drawn));
      whole.push_back(1e3 * (end - start));
      inDriver.push_back(driverMs);
      own.push_back(whole.back() - driverMs);
      drawCalls = std::max(drawCalls, gl::FrameStatistics().DrawCalls);
      furthest = std::max(furthest, std::abs(content.LocalPosition().y - restingY));
    };
    const Vec2 from = PointOf("ScrollRect") - Vec2{0, 150};
    G::Input().PointerDown(from);
    frame();
    for (int i = 1; i <= 12; ++i) {
      G::Input().PointerMove(from + Vec2{0, 25.0f * static_cast<float>(i)});
      frame();
    }
    G::Input().PointerUp(G::Input().PointerPosition());
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_GT(furthest, 50) << "the list did not move";
  };
  for (const std::string tab : {"CharacterTab", "SpellTab", "RuneTab"}) {
    Choose(tab);
    const int categories = Get("CategoryToggleGroup").ChildCount();
    for (int category = 0; category < categories; ++category) {
      if (category > 0) Choose(Get("CategoryToggleGroup").Child(category));
      flick(fmt::format("{} {}", tab, category));
    }
  }

  const double ownMs = Median(own), wholeMs = Median(whole), driverMs = Median(inDriver);
  const double workMs = Median(work), drawingMs = Median(drawing), worstMs = std::ranges::max(own);
  RecordProperty("own_ms", fmt::format("{:.3f}", ownMs));
  RecordProperty("whole_ms", fmt::format("{:.3f}", wholeMs));
  RecordProperty("frame_work_ms", fmt::format("{:.3f}", workMs));
  RecordProperty("drawing_ms", fmt::format("{:.3f}", drawingMs));
  RecordProperty("driver_ms", fmt::format("{:.3f}", driverMs));
  RecordProperty("draw_calls", drawCalls);
  fmt::print(
      "Scrolling {} cards, medians of {} frames: {:.3f} ms of our own (worst {:.3f} ms); {:.3f} ms in all, of work "
      "{:.3f} and of drawing {:.3f}, of which {:.3f} ms in the driver; at most {} draw calls\n",
      listed, own.size(), ownMs, worstMs, wholeMs, workMs, drawingMs, driverMs, drawCalls);
  EXPECT_LE(drawCalls, 30);
#if !defined(__has_feature) || !__has_feature(address_sanitizer)
  EXPECT_LE(ownMs, 1.0);
#endif
}

}  // namespace
}  // namespace velmor
