/*
 * Logs the launched game in to the test server and checks what passes between them up to the menu
 * or the first lesson: sign-up, bundles, data patches, the device report, analytics and the
 * linking of a phone's platform account. A test prepares the server's answers first, launches,
 * answers the boxes in the order they come, and then reads the requests the server received. The
 * answers have to be ready before the launch, because the login sends its requests without waiting
 * for the test. Received requests add up over several launches in one test, so the expected counts
 * are totals.
 */
#include "app/login/device_report.h"
#include "core/io/file.h"
#include "core/text/djb2_hash.h"
#include "core/text/strings.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_rule.h"
#include "engine/scene/scene_loader.h"
#include "net/offline/local_rules.h"
#include "net/session/session.h"
#include "platform/accounts/social_platform_manager.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/posts.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/dyn_data.h"
#include "support/net/server/areas/web.h"
#include "support/platform/scripted_phone.h"
#include "ui/guide/menu_guide.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class OnlineStartTest : public OnlineGameTest {
 protected:
  // Plays no part unless UsePhone puts it into the launch options.
  ScriptedPhone Phone;

  server::WebState& Site() { return Server.State<server::WebState>(); }

  // Counts the bundle files asked for since the test began and leaves out the request for their
  // list. Comparing two results shows whether a launch downloaded anything.
  int BundleDownloads() const {
    return static_cast<int>(std::ranges::count_if(Web.Requests, [](const HttpRequest& request) {
      return Contains(request.Url, "/bundles/") && !Contains(request.Url, "bundlelist");
    }));
  }

  // Call it before the launch, which reads these options. The permissions are granted in advance,
  // so that no question about them holds up the login.
  void UsePhone() {
    Phone.Permissions.Granted = true;
    Options.Platform = Phone.Settings;
    Options.Clients = Phone.Clients();
  }

  // A first start asks before a large download.
  void WaitForTheMenu() {
    const Selector notice = ByText(Nls::Str("추가 컨텐츠 다운로드"));
    // Either the player is there or the notice is. Waiting for the notice alone would run out of
    // time on a start with little to download.
    StepUntil([&] { return G::HasUc() || Sees(notice); });
    if (Sees(notice)) AnswerBox(Nls::Str("추가 컨텐츠 다운로드"));
    WaitForScene(SceneName::Main);
  }
};

TEST_F(OnlineStartTest, TheFirstStartFetchesEverythingAndTheSecondReusesIt) {
  // Drops the loading type preset by the test base; without one the game downloads its bundles, as
  // the count below confirms.
  Options.Bundles.reset();
  // A value that serves as a mark: finding 777777 in the rules proves that the patch was fetched
  // and applied.
  server::PublishDynData(Server, DynDataId::Game, R"({"GameRule": {"GoldMax": 777777}})");
  // Returns the hash of the latest report with the login. At the first login there is none, so the
  // device reports itself; at the second the hash matches, and the number of reports stays at one.
  Server.LoggingIn.Add(this, [this](server::Account&, PrLogin& reply) {
    for (const auto& report : Server.ReceivedOf<PqReportDevice>()) reply.DeviceDataHash = report.DataHash;
  });
  Launch();
  WaitForTheMenu();
  const int uid = G::Uid();
  const int downloads = BundleDownloads();
  EXPECT_GT(downloads, 0);
  EXPECT_FALSE(G::OfflineMode());
  EXPECT_EQ(G::Uc().User->Name, Account().Uc.User->Name);
  EXPECT_EQ(GameRule::Data().GoldMax, 777777);
  EXPECT_THAT(Server.ReceivedOf<PqReloadPostData>(), SizeIs(1));
  // A new player has no battle records yet, so the request asks for everything since the epoch.
  EXPECT_EQ(Server.ReceivedOf<PqGetBattleRecords>().at(0).LastRecordStartTime, DateTime::UnixEpoch());

  // Starts over the same data folder. The scene is awaited directly, because no download and
  // therefore no notice is expected.
  Launch();
  WaitForScene(SceneName::Main);
  EXPECT_EQ(G::Uid(), uid);
  EXPECT_EQ(GameRule::Data().GoldMax, 777777);
  EXPECT_EQ(BundleDownloads(), downloads);
  EXPECT_EQ(Site().SignUpCount, 1);
  // The news is fetched too, once.
  EXPECT_THAT(Server.ReceivedOf<PqGetDynData>(), SizeIs(2));
  EXPECT_THAT(Server.ReceivedOf<PqReportDevice>(), SizeIs(1));
  // The one logout belongs to the first session, which the second launch brought to an end.
  EXPECT_THAT(Server.ReceivedOf<PcLogout>(), SizeIs(1));

  // A stored patch that no longer matches its digest is fetched again, and only that one.
  const auto stored = DataFolder / "DynData_Game";
  Bytes patch = ReadFileBytes(stored).value();
  // Flipping one bit leaves the length as it was, so the damage can be noticed only by comparing
  // the digest.
  patch.back() ^= 1;
  WriteFileAtomically(stored, patch);
  Launch();
  WaitForScene(SceneName::Main);
  EXPECT_EQ(GameRule::Data().GoldMax, 777777);
  EXPECT_THAT(Server.ReceivedOf<PqGetDynData>(), SizeIs(3));
  EXPECT_EQ(Server.ReceivedOf<PqGetDynData>().back().DataId, DynDataId::Game);
}

TEST_F(OnlineStartTest, TheDeviceHashIsThatOfTheJsonThatTheServerKnows) {
  Launch();
  // The hash is taken over the JSON text with DataHash still 0, since a hash cannot include
  // itself. Field order and spacing count as well: moving one field would change the hash and make
  // a known device look like a new one.
  EXPECT_EQ(LoginTaskProcessor::MakeDeviceReport().DataHash,
            Djb2Hash::GetPositiveHash(
                R"({"DataHash":0,"Os":4,"PushToken":"","DeviceId":"Android","PhoneNumber":"","Model":"Test PC",)"
                R"("SysOs":"Test Linux","SysProcessor":"Test processor","SysGraphic":"Test graphics","Country":"US",)"
                R"("UtcOffsetMinute":0,"AdvertisingId":""})"));
}

TEST_F(OnlineStartTest, ANewPlayerGetsTheFirstLessonWithItsPatchedTable) {
  AllowErrors("Tutorial");
  int deckId = 0;
  // Read within WithTables, so the number comes from the server's tables; the client has not been
  // launched yet and has none to ask.
  Server.WithTables([&] { deckId = TutorialDeck::Table().begin()->Id; });
  // Doubled braces come out as single ones, and the lone pair takes the number: a deckId of 7
  // gives "Id": 7. Using the number of an existing row makes the patch change that row.
  server::PublishDynData(Server, DynDataId::Game,
                         fmt::format(R"({{"TutorialDeckTable": [{{"Id": {}, "TutorialType": "InGameTutorialStage1",
                                          "MapTemplateName": "Meadow", "IsOneTowerMap": true}}]}})",
                                     deckId));
  // Describes the account that the sign-up will create, so it has to be set before the launch.
  NewPlayer.TutorialCompleted = false;
  Launch();
  StepUntil([] { return G::GameContext().GameMode == GameModeType::Tutorial; });

  EXPECT_EQ(Server.ReceivedOf<PqRequestMatch>().at(0).ModeExtraValue, deckId);
  EXPECT_EQ(G::GameContext().MapObjectName, "Meadow");
  EXPECT_EQ(G::GameContext().TutorialType, UserTutorial::InGameTutorialStage1);
  EXPECT_TRUE(G::GameContext().PlayAlone);
  // The lesson comes before the menu, so the posts, which a finished player's start fetches once,
  // have not been asked for.
  EXPECT_THAT(Server.ReceivedOf<PqReloadPostData>(), IsEmpty());
}

TEST_F(OnlineStartTest, ALessonCutOffWithItsSessionStartsAgainInARoomOfTheSameNumber) {
  NewPlayer.TutorialCompleted = false;
  Launch();
  StepUntil([] { return G::GameContext().GameMode == GameModeType::Tutorial; });
  // A server that has started again numbers its rooms from the beginning: the next room gets the lost one's number.
  G::GameContext().RoomToken = 2;
  G::Comm()->Stop(Communicator::StopReasonType::InGameConnectionTimeout);
  WaitForScene(SceneName::Login);
  AnswerBox(Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요."));

  WaitForScene("TutorialScene");
  // The number equals the one left in the context above, so an equal number must not be taken as
  // proof of already being in that room.
  EXPECT_EQ(G::GameContext().RoomToken, 2);
  // One request for the lesson that was cut off and one for its new start.
  EXPECT_THAT(Server.ReceivedOf<PqRequestMatch>(), SizeIs(2));
}

TEST_F(OnlineStartTest, AMainScreenLessonLeftOpenAfterTheTrainingsStillHasItsTexts) {
  // The account starts with no lesson done, and the edit then completes the trainings through
  // LocalRules. That leaves the lessons of the main screen as the next ones open.
  StartOnline({.TutorialCompleted = false, .Edit = [](TrackableUserContext& uc) {
                 LocalRules::ProgressTutorial(
                     uc, UserTutorial::DevInGameTutorialAll | UserTutorial::DevOpenTutorialChestAll);
               }});
  StepUntil(TutorialHelper::IsDoingPreGametutorial);
  WaitFor(ByText(TutorialText::Table()[860101].Text), 30);
}

TEST_F(OnlineStartTest, APushThatComesDuringTheLoginIsNotLost) {
  // The device report goes out during the login, so answering it with a push places the change in
  // the middle of that login. The player loaded at the end must still show 4242.
  Server.On<PqReportDevice>([](server::Account& account, auto&) {
    account.Uc.User.Set(&UserData::Dust, 4242);
    account.PushChanges();
  });
  StartOnline();
  EXPECT_EQ(G::Uc().User->Dust, 4242);
}

TEST_F(OnlineStartTest, AClientNewerThanTheLiveServiceMovesToQa) {
  // Puts the newest version the live service accepts one below the client's own: a client at 100
  // would meet a limit of 99.
  Site().ConfigOverrides = {{"appversionmax", Version::AppVersion - 1}};
  StartOnline();
  EXPECT_TRUE(BuildSetting::IsQaTarget());
}

TEST_F(OnlineStartTest, NoLogLineOrReportHoldsTheToken) {
  ExpectError("Login Failed");
  LogCapture log;
  // Refuses a single login, so the attempt after the box succeeds and there is a real token to
  // look for.
  Server.RefuseNext<PqLogin>(ResultCode::LoginFail);
  Launch();
  AnswerBox(Nls::Str(ResultCode::LoginFail));
  WaitForScene(SceneName::Main);

  const std::string token = G::Session().AuthToken;
  // Makes sure that the text searched for is the token. With some other value the two searches
  // below could pass without proving anything.
  ASSERT_THAT(token, testing::StartsWith("guest-"));
  EXPECT_FALSE(log.Contains(token));
  EXPECT_THAT(Site().ErrorReports, ElementsAre(testing::Not(testing::HasSubstr(token))));
}

TEST_F(OnlineStartTest, ReportsEachStageToAnalytics) {
  UsePhone();
  // The platform account fails to connect, so the game offers to go on without it, and the login
  // is reported as that of a guest.
  Phone.PlayGames.Connects = false;
  Launch();
  AnswerBox(Nls::Format("{0} 연결을 하지 않고 게임을 진행하겠습니다.", "GooglePlay"), QuestionResult::Ok, 60);
  WaitForScene(SceneName::Main);

  const std::vector<std::string> events = Phone.Analytics.Take();
  for (const char* expected : {"Installation Model=Test PC Referral=Organic Source=N/A", "Device Model=Test PC",
                               "EndLoginGoogle Succeeded=false", "StartLogin AuthKind=Guest AppVersion=20.18.23",
                               "Succeeded=true Msg=1 IsNew=true", "Msg=Succeeded Succeeded=true"}) {
    // Each expected text is a piece of some event. Other events may lie between them, and their
    // order is not checked.
    EXPECT_THAT(events, testing::Contains(testing::HasSubstr(expected)));
  }
  EXPECT_EQ(Phone.Analytics.UserId, std::to_string(G::Uid()));
}

TEST_F(OnlineStartTest, APhoneLinksItsPlatformAccountToTheNewGuest) {
  UsePhone();
  // An empty answer means that no guest is linked to this platform account yet, which is what
  // makes the game register the new one.
  Server.On<PqGetLinkedGuestToken>([](auto&...) {});
  Server.On<PqRegisterAuth>([](server::Account& account, auto&) { return PrRegisterAuth{account.Uid}; });
  Server.On<PqVerifyAuth>([](auto&...) {});
  StartOnline();
  EXPECT_EQ(Server.ReceivedOf<PqRegisterAuth>().at(0).AuthToken, "google-token");
  EXPECT_THAT(G::SocialPlatformManager().ConnectedAuthTypes(), ElementsAre(AuthType::Google));
}

TEST_F(OnlineStartTest, APhoneContinuesTheAccountThatItsPlatformIsLinkedTo) {
  UsePhone();
  const int oldUid = Server.FindOrCreateAccount("old").Uid;
  // A refusal that carries data: the code says that the platform account is taken, and the reply
  // holds the token of the guest it belongs to. Accepting the offer logs in with that token, so
  // there is no sign-up and nothing to register.
  Server.ReplyNext<PqGetLinkedGuestToken>(Reply{ResultCode::AuthAlreadyBind, PrGetLinkedGuestToken{"old"}});
  Server.On<PqVerifyAuth>([](auto&...) {});
  Launch();
  AnswerBox(Nls::Str("이전에 플레이하던 진행 상황을 불러오시겠습니까?"), QuestionResult::Yes);
  WaitForScene(SceneName::Main);
  EXPECT_EQ(G::Uid(), oldUid);
  EXPECT_EQ(Site().SignUpCount, 0);
  EXPECT_THAT(Server.ReceivedOf<PqRegisterAuth>(), IsEmpty());
}

TEST_F(OnlineStartTest, APhoneThatKeepsItsNewAccountIsWarnedAndLinksNothing) {
  UsePhone();
  const int oldUid = Server.FindOrCreateAccount("old").Uid;
  Server.ReplyNext<PqGetLinkedGuestToken>(Reply{ResultCode::AuthAlreadyBind, PrGetLinkedGuestToken{"old"}});
  // Declining creates a new guest, whose registration then meets the same existing link. That
  // second refusal brings up the warning, and the game goes on unlinked.
  Server.ReplyNext<PqRegisterAuth>(Reply{ResultCode::AuthAlreadyBind, PrRegisterAuth{.LinkedGuestAuthToken = "old"}});
  Server.On<PqVerifyAuth>([](auto&...) {});
  Launch();
  AnswerBox(Nls::Str("이전에 플레이하던 진행 상황을 불러오시겠습니까?"), QuestionResult::No);
  AnswerBox(Nls::Format("{0} 연결을 하지 않고 게임을 진행하겠습니다.", "GooglePlay"));
  WaitForScene(SceneName::Main);
  EXPECT_NE(G::Uid(), oldUid);
  EXPECT_EQ(Site().SignUpCount, 1);
  EXPECT_THAT(Server.ReceivedOf<PqRegisterAuth>(), SizeIs(1));
  EXPECT_THAT(G::SocialPlatformManager().ConnectedAuthTypes(), IsEmpty());
  // The platform login is given up along with the link, so the manager no longer counts as logged
  // in.
  EXPECT_FALSE(G::SocialPlatformManager().GetSpManagerByAuthType(AuthType::Google)->IsLoggedIn);
}

}  // namespace
}  // namespace velmor
