/*
 * Plays the main menu in a launched game, first without a server and then against the test server.
 * It covers the page a battle returns to, the back key, friendly-match invitations, a bundle patch
 * and the frame-rate display. Each test starts the game, pushes a message to the account or
 * changes a global, and then steps frames until a page, a box or a received request shows the
 * result. Changes such as the reply delay come after StartOnline, so that the login itself runs
 * undisturbed.
 */
#include "net/config/server_end_point_data.h"
#include "net/requests/request_channel.h"
#include "net/session/main_context.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/session.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "support/launcher/online_game_test.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using ReturnMode = MainContext::ReturnModeType;

std::string Page() { return G::ActivePageNavigator()->CurrentPageName(); }

using MainMenuTest = GameTest;

TEST_F(MainMenuTest, ComesBackToTheCampaignBeforeTheDeckWithTheBattleLogOnTop) {
  StartOffline();
  Launch();
  // Set after the launch but before the main scene opens, because that scene acts on the flags and
  // puts them back to Home. Of the three set at once, Campaign decides the page and BattleLog lays
  // its dialog over it.
  G::MainContext().ReturnMode = ReturnMode::Deck | ReturnMode::Campaign | ReturnMode::BattleLog;
  WaitForScene(SceneName::Main);
  WaitFor("BattleLogDialog");
  EXPECT_EQ(Page(), "Campaign");
  EXPECT_EQ(G::MainContext().ReturnMode, ReturnMode::Home);

  // The back key goes to the dialog first, then to the page before, and on the home page asks to quit.
  Back();
  WaitUntilGone("BattleLogDialog");
  EXPECT_EQ(Page(), "Campaign");
  Back();
  StepUntil([] { return Page() == "Home"; });
  Back();
  AnswerBox(Nls::Str("게임을 종료하시겠습니까?"), QuestionResult::No);
  EXPECT_FALSE(Sees("FpsText")) << "A public build shows no frame rate";
}

class MainMenuOnlineTest : public OnlineGameTest {
 protected:
  // Dereferences the session's end point, so call it after StartOnline.
  int ServiceId() const { return G::Session().ServerEndPoint->GameServiceId; }

  // The push carries just the sender's number. The name is therefore set on the sender's account
  // first, where the client can find it for the text of the box.
  server::Account& Invite(const std::string& senderName) {
    server::Account& sender = Server.FindOrCreateAccount(senderName);
    sender.Uc.User.Set(&UserData::Name, senderName);
    Account().Push(PcPersonalMatchReceived{.SenderUid = sender.Uid, .RoomToken = 88, .ServiceId = ServiceId()});
    return sender;
  }

  static std::string InvitationOf(const std::string& name) {
    return Nls::Format("{0}님께서 친선전을 신청 하셨습니다.", name);
  }
};

TEST_F(MainMenuOnlineTest, AnInvitationAcceptedJoinsItsRoomAndOneDeclinedIsRefused) {
  StartOnline();
  // Each join is refused with Fail: the request is still recorded, but no room opens, and the
  // second invitation finds the menu in place.
  Server.On<PqJoinRoomByToken>([](auto&...) { server::Require(false, ResultCode::Fail); });
  Invite("Ann");
  AnswerBox(InvitationOf("Ann"), QuestionResult::Yes);
  StepUntil([this] { return !Server.ReceivedOf<PqJoinRoomByToken>().empty(); });
  EXPECT_EQ(Server.ReceivedOf<PqJoinRoomByToken>().at(0).RoomToken, 88);

  const int bob = Invite("Bob").Uid;
  AnswerBox(InvitationOf("Bob"), QuestionResult::No);
  StepUntil([this] { return !Server.ReceivedOf<PqRefusePersonalMatch>().empty(); });
  EXPECT_THAT(Server.ReceivedOf<PqRefusePersonalMatch>(), ElementsAre(PqRefusePersonalMatch{bob, 88}));
  EXPECT_THAT(Server.ReceivedOf<PqJoinRoomByToken>(), SizeIs(1));
}

TEST_F(MainMenuOnlineTest, AnInvitationFromSomebodyUnknownNamesTheirNumberAndOutlivesTheMenu) {
  StartOnline();
  // Replies take 0.5 seconds and just 0.2 pass before the menu is loaded again, so the lookup of
  // the sender is still unanswered at that moment.
  Server.ReplyDelaySeconds = 0.5;
  Account().Push(PcPersonalMatchReceived{.SenderUid = 4242, .RoomToken = 9, .ServiceId = ServiceId()});
  Wait(0.2f);
  // The menu is built again while the digest is on its way.
  G::ScreenTransitionManager().LoadScene(SceneName::Main);
  AnswerBox(InvitationOf("4242"), QuestionResult::No);
  StepUntil([this] { return !Server.ReceivedOf<PqRefusePersonalMatch>().empty(); });
  EXPECT_EQ(Server.ReceivedOf<PqRefusePersonalMatch>().at(0).SenderUid, 4242);
}

TEST_F(MainMenuOnlineTest, APatchOfTheDownloadedBundlesRestartsTheGame) {
  StartOnline();
  // A patch notice counts while bundles come from the remote side. Switching after the login keeps
  // the start itself on the bundles the test base chose.
  G::AssetBundleManager().LoadingType = AssetBundleLoadingType::FromRemote;
  Account().Push(PcNoticePatchAssetBundle{.AssetBundleListVersionWindows = 99});
  AnswerBox(Nls::Str("새로운 패치 버전이 업데이트 되었습니다.\n패치를 위해 게임을 다시 시작합니다."));
  WaitForScene(SceneName::Login);
  EXPECT_THAT(Server.ReceivedOf<PcLogout>(), SizeIs(1));
}

TEST_F(MainMenuOnlineTest, TheBackKeyWaitsForTheRequestThatIsOut) {
  StartOnline();
  WaitAndTap("CampaignButton");
  StepUntil([] { return Page() == "Campaign"; });
  // The ping stays out for a second and the page is looked at after half of it, so the key falls
  // while the channel is busy.
  Server.ReplyDelaySeconds = 1;
  G::ChannelSend(PqPing{});
  Back();
  Wait(0.5f);
  EXPECT_EQ(Page(), "Campaign");
  StepUntil([] { return !G::IsChannelBusy(); });
  Back();
  StepUntil([] { return Page() == "Home"; });
}

TEST_F(MainMenuOnlineTest, OnlyADeveloperOrAlphaBuildShowsTheFrameRateAndTheTimeOfARequest) {
  for (const auto [target, shows] : {std::pair{"Qa", false}, {"Alpha", true}}) {
    Options.Target = target;
    Launch();
    // The Alpha build stops at the server choice, which has to be confirmed before the first scene
    // can come.
    if (shows) WaitAndTap("SelectServerDialog/OkButton");
    WaitForFirstScene();
    Wait(2.5f);
    // Asserted rather than expected, because the texts read below exist only when the display
    // does.
    ASSERT_EQ(Sees("FpsText"), shows) << target;
    if (!shows) continue;
    EXPECT_THAT(TextOf("PingText"), testing::MatchesRegex("[0-9]+ms"));
    EXPECT_THAT(TextOf("FpsText"), testing::MatchesRegex("[0-9]+\\.[0-9][0-9]"));
  }
}

}  // namespace
}  // namespace velmor
