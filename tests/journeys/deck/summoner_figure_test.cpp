#include "core/events/event_system.h"
#include "data/rows/summoner_card.h"
#include "journeys/deck/deck_test.h"
#include "screens/main/main_scene.h"
#include "screens/main/summoner_model_manager.h"

namespace velmor {
namespace {

struct Arrivals : Referable {
  std::vector<int> CardIds;
};

class SummonerFigureTest : public DeckTest {
 protected:
  static SummonerModelManager& Manager() { return G::SummonerModelManager(); }
  // There is never more than one.
  static Node& Figure() {
    Node& manager = Manager().GetNode();
    EXPECT_EQ(manager.ChildCount(), 1);
    return manager.Child(0);
  }
  static std::string FigureName(int summonerCardId) {
    return "Figure_" + SummonerCard::Table()[summonerCardId].ResourceName();
  }
  static float X() { return Figure().LocalPosition().x; }

  void ListenForArrivals() {
    G::EventSystem().RegisterListener<SummonerIllustLoadCompletedEvent>(
        &Heard,
        [this](const SummonerIllustLoadCompletedEvent& event) { Heard.CardIds.push_back(event.SummonerCardId); });
  }

  Arrivals Heard;
};

TEST_F(SummonerFigureTest, TheFigureSlidesAsideForTheDeckAndOnlyTheLastOneAskedForArrives) {
  StartOffline();
  Wait(1);
  ASSERT_EQ(Figure().Name, FigureName(kOrrin));
  const float origin = X();
  ListenForArrivals();

  // Orrin leads the deck too: he only moves, and twice aside is as far as once.
  Choose("DeckButton");
  Wait(0.4f);
  EXPECT_FLOAT_EQ(X(), origin + 80);
  Manager().ShiftAndShow(true);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(X(), origin + 80);
  // Turned round halfway, it goes back from where it is.
  Manager().ShiftAndShow(false);
  Wait(0.2f);
  const float halfway = X();
  EXPECT_GT(halfway, origin);
  EXPECT_LT(halfway, origin + 80);
  Manager().ShiftAndShow(true);
  Step();
  EXPECT_GT(X(), halfway);
  Wait(0.4f);
  EXPECT_FLOAT_EQ(X(), origin + 80);

  // Maple, asked for and then not, never comes; asked for twice while loading, she comes once.
  Manager().LoadOneSideSummonerModelAsync(kMaple, true);
  Manager().LoadOneSideSummonerModelAsync(kOrrin, true);
  Wait(1);
  EXPECT_EQ(Figure().Name, FigureName(kOrrin));
  EXPECT_TRUE(Heard.CardIds.empty());

  // A figure that fails to load leaves the one that is there, and asking for that one again loads nothing.
  SummonerCard& maple = const_cast<SummonerCard&>(SummonerCard::Table()[kMaple]);
  const int mapleUnit = std::exchange(maple.SummonerUnitId, 999999);
  ExpectError("Figure_999999");
  Manager().LoadOneSideSummonerModelAsync(kMaple, true);
  Wait(1);
  maple.SummonerUnitId = mapleUnit;
  EXPECT_EQ(Figure().Name, FigureName(kOrrin));
  Manager().LoadOneSideSummonerModelAsync(kOrrin, true);
  Wait(1);
  EXPECT_TRUE(Heard.CardIds.empty());

  Manager().LoadOneSideSummonerModelAsync(kMaple, true);
  Step();
  Manager().LoadOneSideSummonerModelAsync(kMaple, true);
  Wait(1);
  EXPECT_EQ(Figure().Name, FigureName(kMaple));
  EXPECT_EQ(Heard.CardIds, std::vector{kMaple});
  EXPECT_FLOAT_EQ(X(), origin + 80) << "She arrives on the deck page.";

  // Home brings back the main summoner, where he stood.
  Choose("GoBackButton");
  Wait(1);
  EXPECT_EQ(Figure().Name, FigureName(kOrrin));
  EXPECT_FLOAT_EQ(X(), origin);
}

}  // namespace
}  // namespace velmor
