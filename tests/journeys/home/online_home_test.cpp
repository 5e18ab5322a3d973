#include "core/locale/nls.h"
#include "data/rows/campaign.h"
#include "net/session/main_context.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/rooms.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

using testing::SizeIs;
using testing::StartsWith;

class OnlineHomeTest : public OnlineGameTest {
 protected:
  static std::string Page() { return G::ActivePageNavigator()->CurrentPageName(); }
  server::Rooms& Rooms() { return Server.State<server::Rooms>(); }
  void ExpectToast(const std::string& text) { WaitFor(ByText(text)); }

  // From a search under way: the server puts the player in a room, which falls apart before the battle, and the
  // player asks to search again.
  void SearchAgainAfterTheRoomFallsApart() {
    Account().Push(PcEnteringInPvpBattleRoom{});
    WaitUntilGone("GameMatchingDialog/CancelButton");
    Wait(3);
    Account().Push(PcExitPvpBattleRoomBeforeStart{});
    AnswerBox(Nls::Str("전투 상대를 찾는데 지연되고 있습니다.\n지금 다시 찾으시겠습니까?"), QuestionResult::Yes);
  }
};

TEST_F(OnlineHomeTest, ARankedSearchIsCancelledRetriedAndFought) {
  StartOnline();
  // Nobody else is searching, and the bot keeps away until the test lets it in.
  Rooms().BotWaitSeconds = 1e6;
  WaitAndTap("StartButton");
  WaitFor("GameMatchingDialog/CancelButton");
  Wait(2.5f);
  EXPECT_THAT(TextOf("GameMatchingDialog/Calling/Text"), StartsWith("2 "));
  Screenshot("matching");

  // A cancel that the server refuses leaves the search on; the next one ends it, and the button works again.
  Server.RefuseNext<PqCancelMatch>(ResultCode::MatchCancelFail);
  WaitAndTap("GameMatchingDialog/CancelButton");
  ExpectToast(Nls::Str(ResultCode::MatchCancelFail));
  EXPECT_TRUE(Sees("GameMatchingDialog"));
  Wait(1.5f);
  WaitAndTap("GameMatchingDialog/CancelButton");
  WaitUntilGone("GameMatchingDialog");
  EXPECT_THAT(Server.ReceivedOf<PqCancelMatch>(), SizeIs(2));
  EXPECT_EQ(Page(), "Home");

  WaitAndTap("StartButton");
  WaitFor("GameMatchingDialog/CancelButton");
  SearchAgainAfterTheRoomFallsApart();
  StepUntil([&] { return Server.ReceivedOf<PqRequestMatch>().size() == 3; });
  EXPECT_EQ(Server.ReceivedOf<PqRequestMatch>().back(), (PqRequestMatch{GameModeType::Pvp, -1}));
  StepUntil([&] { return TextOf("GameMatchingDialog/Calling/Text").starts_with("0 "); });
  // The search goes on, and a bot takes the seat that nobody else wants.
  Rooms().BotWaitSeconds = 2;

  WaitFor("GameLoadingDialog", 5);
  EXPECT_EQ(G::GameContext().GameMode, GameModeType::Pvp);
  EXPECT_TRUE(G::GameContext().PlayAlone);
  BattleSteps::WaitForStart(*this);
  BattleSteps::StartAutoPlay();
  BattleSteps::WaitForResult(*this, BattleSteps::kWholeBattle);
  BattleSteps::GoHome(*this);
  StepUntil([] { return Page() == "Home"; });
  WaitAndTap("StartButton");
  WaitFor("GameMatchingDialog/CancelButton");
}

// A search asked for again that the server refuses is over: its dialog goes, rather than wait for a match that nobody
// looks for, and the button starts a new one.
TEST_F(OnlineHomeTest, ARefusedSecondSearchClosesTheSearch) {
  StartOnline();
  Rooms().BotWaitSeconds = 1e6;
  WaitAndTap("StartButton");
  WaitFor("GameMatchingDialog/CancelButton");
  Server.RefuseNext<PqRequestMatch>(ResultCode::DbFail);
  SearchAgainAfterTheRoomFallsApart();
  ExpectToast(Nls::Str(ResultCode::DbFail));
  WaitUntilGone("GameMatchingDialog");
  EXPECT_EQ(Page(), "Home");
  EXPECT_THAT(Server.ReceivedOf<PqRequestMatch>(), SizeIs(2));

  Wait(1.5f);
  WaitAndTap("StartButton");
  WaitFor("GameMatchingDialog/CancelButton");
  EXPECT_THAT(Server.ReceivedOf<PqRequestMatch>(), SizeIs(3));
}

TEST_F(OnlineHomeTest, ARefusedCampaignStageLeavesThePageUsable) {
  StartOnline();
  BattleSteps::OpenCampaignStages(*this);
  Wait(1);

  Server.RefuseNext<PqRequestMatch>(ResultCode::DbFail);
  WaitAndTap("CampaignSlot");
  ExpectToast(Nls::Str(ResultCode::DbFail));
  EXPECT_EQ(Page(), "Campaign");
  Wait(1.5f);

  // While the request is out, a second tap lands on the curtain.
  WaitAndTap("CampaignSlot");
  Tap("CampaignSlot");
  WaitFor("GameLoadingDialog");
  EXPECT_THAT(Server.ReceivedOf<PqRequestMatch>(), SizeIs(2));
  const GameContext& battle = G::GameContext();
  EXPECT_EQ(battle.GameMode, GameModeType::Campaign);
  const Campaign& stage = Campaign::Table()[battle.ModeExtraValue];
  EXPECT_EQ(battle.TeamDatas.at(1).Nickname, stage.Name);

  BattleSteps::WaitForStart(*this);
  EXPECT_TRUE(Sees(ByText(stage.Name).In("GameSceneTopBar/Enemy")));
  BattleSteps::StartAutoPlay();
  BattleSteps::WaitForResult(*this, BattleSteps::kWholeBattle);
  BattleSteps::GoHome(*this);
  StepUntil([] { return Page() == "Campaign"; });
  WaitFor("CampaignSlot");
  EXPECT_EQ(TextOf("CampaignSlot/Name"), stage.Name);
}

}  // namespace
}  // namespace velmor
