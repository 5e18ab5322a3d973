/*
 * Edits made on the deck tabs are followed to where they must end up: the stored deck after a
 * relaunch, the team handed to a battle, and the requests a server receives. Offline tests read
 * the deck back through Deck(), while online ones also compare it with the server's own copy in
 * Account(). A change is saved on leaving its tab, so the order of edits and tab changes decides
 * what is expected at each point.
 */
#include "journeys/deck/deck_test.h"
#include "net/offline/offline_helper.h"
#include "net/session/session.h"
#include "protocol/messages/cards.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using OnlineDeckTest = CardPagesTest<OnlineGameTest>;

TEST_F(DeckTest, KeepsASwapByEveryWayOutEvenInMidAnimation) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"another tab", [&] { Tap("SpellTab"); }},
      {"the back button", [&] { Tap("GoBackButton"); }},
      {"the back key", [&] { Back(); }},
      {"another page", [&] { G::ActivePageNavigator()->GoTo("Collection"); }},
      {"another scene", [&] { G::ScreenTransitionManager().LoadScene("MainScene"); }},
      {"quitting", [&] { Exit(); }},
  };
  StartOffline({.Rich = true});
  int incoming = kGruff;
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    // Read before the swap, because this card is what the next round brings back. Gruff replaces
    // Bramble in the first round, Bramble replaces Gruff in the second, and so on, so no round
    // picks a card that is already in the deck.
    const int outgoing = Deck().ChampionCardId0;
    OpenDeckTab("ChampionTab");
    PickUp(incoming);
    // Plain taps instead of Swap, which would wait for the flight to end. The second tap lands
    // while the card is still flying and must not move it: place 1 is expected to keep Wren.
    Tap(Place(0));
    Tap(Place(1));
    leave();
    Launch();
    WaitForScene("MainScene");
    EXPECT_THAT(Deck().GetChampionCards(), ElementsAre(incoming, kWren, kPyra));
    incoming = outgoing;
  }
}

TEST_F(DeckTest, TheEditedDeckIsTheOneTakenIntoBattle) {
  StartOffline({.Rich = true});
  OpenDeckTab("ChampionTab");
  Swap(kLumi, 1);
  Choose("SpellTab");
  Swap(kBoneRabble, 4);
  Choose("RuneTab");
  Swap(kEpicSummonerRune, 0);
  Choose("GoBackButton");

  OfflineHelper::PrepareCampaign(700001, "Meadow", GameModeType::Campaign);
  const auto& teams = G::GameContext().TeamDatas;
  const auto mine = std::ranges::find(teams, G::Uid(), &PlayerTeamData::Id);
  // The battle's teams are searched by user id, so the test doesn't depend on their order. The
  // assertion has to stop the test here, as the lines below dereference the result.
  ASSERT_NE(mine, teams.end());
  EXPECT_EQ(mine->ChampionCardInfos.at(1).TableId, kLumi);
  EXPECT_THAT(mine->SpellCardIds, testing::Contains(kBoneRabble));
  EXPECT_THAT(mine->RuneIds, testing::Contains(kEpicSummonerRune));
}

TEST_F(OnlineDeckTest, SendsOnlyWhatChangedAsEachTabIsLeft) {
  StartOnline({.Rich = true});
  OpenDeckTab("ChampionTab");
  Swap(kGruff, 0);
  Swap(kBramble, 0);
  // Bramble is back where it started and Nyx is picked up but never placed, so leaving this tab
  // has nothing to send.
  PickUp(kNyx);
  Choose("SpellTab");
  Swap(kBoneRabble, 1);
  Swap(kBallista, 2);
  EXPECT_THAT(Server.ReceivedOf<PqSetTeam>(), IsEmpty());

  Choose("RuneTab");
  Swap(kEpicSummonerRune, 0);
  Choose("GoBackButton");
  // Two spell swaps make one request, sent when the spell tab is left, and the rune swap makes the
  // second when the page is left.
  const auto saves = Server.ReceivedOf<PqSetTeam>();
  ASSERT_THAT(saves, SizeIs(2));
  EXPECT_EQ(saves[0].DirtyFlag, UserTeamDirtyFlag::SpellCard);
  EXPECT_EQ(saves[1].DirtyFlag, UserTeamDirtyFlag::Rune);
  const UserTeam stored = UserExtensions::GetMainTeam(Account().Uc);
  EXPECT_EQ(stored.SpellCardId1, kBoneRabble);
  EXPECT_EQ(stored.SpellCardId2, kBallista);
  EXPECT_EQ(stored.RuneId0, kEpicSummonerRune);
  EXPECT_GT(stored.RuneId6, 0) << "a place that is still locked keeps its rune";
  EXPECT_EQ(Deck().GetRunes(), stored.GetRunes());
}

TEST_F(OnlineDeckTest, RefusalsLeaveThePageUsable) {
  StartOnline({.Rich = true});
  OpenDeckTab("ChampionTab");
  Swap(kGruff, 0);
  // Set before the tab is left, since leaving is what sends the team. The refused swap still stays
  // in the local deck.
  Server.RefuseNext<PqSetTeam>(ResultCode::LogicFail);
  Tap("OverviewTab");
  ExpectToast(Nls::Str(ResultCode::LogicFail));
  EXPECT_EQ(Deck().ChampionCardId0, kGruff);

  Choose("ChangeDeckButton");
  Node& maple = Get("ChangeDeck/Slots").Child(1);
  Server.RefuseNext<PqSetMainSummoner>(ResultCode::LogicFail);
  Tap(maple);
  ExpectToast(Nls::Str(ResultCode::LogicFail));
  EXPECT_EQ(Deck().SummonerCardId, kOrrin);
  Choose(maple);
  EXPECT_EQ(Account().Uc.User->MainSummonerId, kMaple);
  // Choosing the summoner who already leads sends nothing. Three taps therefore make two requests:
  // the refused one and the accepted one.
  Choose(maple);
  EXPECT_THAT(Server.ReceivedOf<PqSetMainSummoner>(), SizeIs(2));
}

}  // namespace
}  // namespace velmor
