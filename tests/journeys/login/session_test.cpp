/*
 * Checks what feeds, moves and ends a session, beginning with a game that is logged in and at the
 * menu. SetUp brings each test there, so one PqLogin is already counted when its body starts.
 * Messages enter through Push or straight through the account, and Listen collects the events they
 * raise, provided it was called beforehand. A stop, a kick, maintenance or a large clock jump
 * leads to the title; WaitForNewLogin follows the way back from there, after any box has been
 * answered, because the login waits for it. The last tests cover error reports and the reminders
 * planned from the player's chests.
 */
#include "net/session/session.h"

#include <tuple>

#include "app/application_component.h"
#include "app/local_notices.h"
#include "app/login/game_service_move.h"
#include "app/login/push_events.h"
#include "core/events/event_system.h"
#include "core/io/bytes.h"
#include "core/log.h"
#include "core/records/protobuf.h"
#include "data/game_data.h"
#include "data/rows/chest.h"
#include "data/rules/game_rule.h"
#include "engine/animation/tweens.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "model/user/user_ban_info.h"
#include "net/config/build_setting.h"
#include "net/config/server_end_point_data.h"
#include "net/requests/request_channel.h"
#include "net/room/room_events.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/posts.h"
#include "protocol/messages/user.h"
#include "support/core/log_capture.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/dyn_data.h"
#include "support/net/server/areas/web.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SessionTest : public OnlineGameTest {
 protected:
  void SetUp() override {
    StartOnline();
    // Gives whatever greets a new player a second to open, then closes it, so that later boxes
    // come from the test itself.
    Wait(1);
    G::UiManager().HideAllModals();
  }

  // The events of that type from now on.
  template <class Event>
  const std::vector<Event>& Listen() {
    // The list lives in the server's state, not in this function, so the returned reference and
    // the listener can go on using it. It is found by event type, so two calls for one type share
    // a list.
    auto& heard = Server.State<std::vector<Event>>();
    G::EventSystem().RegisterListener<Event>(this, [&heard](const Event& event) { heard.push_back(event); });
    return heard;
  }

  // Lets 0.2 seconds pass, so the message has arrived and been handled before the next line looks
  // at the effect. Whatever it sets off may take longer and needs a wait of its own.
  void Push(AnyMessage message) {
    Account().Push(std::move(message));
    Wait(0.2f);
  }

  // Sends a guild context in which just the number is set. The opposite case, belonging to no
  // guild, is a PcApplyGuildContext without content.
  void PushGuild(int guildId) {
    TrackableGuildContext guild;
    guild.Guild.Set(&GuildData::GuildId, guildId);
    Push(PcApplyGuildContext{Protobuf::Serialize(guild)});
  }

  void WaitForNewLogin() {
    // Counted on entry, so call this before the title has sent its login. A request sent earlier
    // would already be in the number, and the expected one more would not come.
    const size_t logins = Server.ReceivedOf<PqLogin>().size();
    WaitForScene(SceneName::Login);
    WaitForScene(SceneName::Main);
    EXPECT_THAT(Server.ReceivedOf<PqLogin>(), SizeIs(logins + 1));
  }
};

TEST_F(SessionTest, PushesReachTheEventBus) {
  const auto& posts = Listen<NoticePostReceivedEvent>();
  const auto& names = Listen<UserNameChangeEvent>();
  const auto& refusals = Listen<PersonalMatchRefusedEvent>();
  const auto& invitations = Listen<PersonalMatchReceivedEvent>();
  // The server greets a new player with a few posts.
  const int mail = G::BadgeContext().NewMailCount();
  Push(PcNoticePostReceived{});
  Push(PcUserNameChange{7, "Ann"});
  Push(PcPersonalMatchRefused{});
  // This push raises none of the events listened for; the client answers it with a message to the
  // server that names the acceptor, 9.
  Push(PcGuildFriendlyBattleAccepted{9});
  Push(PcPersonalMatchReceived{.SenderUid = 7, .RoomToken = 88, .ServiceId = 3});

  EXPECT_THAT(posts, SizeIs(1));
  EXPECT_EQ(G::BadgeContext().NewMailCount(), mail + 1);
  EXPECT_THAT(names, ElementsAre(testing::FieldsAre(7, "Ann")));
  EXPECT_THAT(refusals, SizeIs(1));
  // The event orders its fields differently from the message: service 3, sender 7, then room 88.
  EXPECT_THAT(invitations, ElementsAre(testing::FieldsAre(3, 7, 88)));
  EXPECT_EQ(Server.ReceivedOf<PcBringToGuildFriendlyBattle>().at(0).AcceptorUid, 9);
}

TEST_F(SessionTest, TheChatFollowsTheGuild) {
  const auto& joins = Listen<GuildJoinEvent>();
  const auto& leaves = Listen<GuildLeaveEvent>();
  // A line said while the join is on its way reaches the client before the history does.
  Server.On<PqJoinChatChannel>([](server::Account& account, auto&) {
    account.Push(PcChatMessageReceived{ChatMessageInfo{.Message = "meanwhile"}});
    return PrJoinChatChannel{{{.Message = "history"}}};
  });
  const auto& lines = G::ChatContext().MessageInofs;
  // Copies the texts on each call, while lines refers to the live list and shows its present
  // state.
  const auto messages = [&] {
    std::vector<std::string> texts;
    for (const ChatMessageInfo& line : lines) texts.push_back(line.Message.value_or(""));
    return texts;
  };

  PushGuild(5);
  Push(PcChatMessageReceived{ChatMessageInfo{.Message = "hello"}});
  // The same guild again: it must not join a second time or empty the chat, so one join and three
  // lines remain.
  PushGuild(5);
  // The history goes behind what had already arrived instead of replacing it, so the early line
  // stays first.
  EXPECT_THAT(messages(), ElementsAre("meanwhile", "history", "hello"));
  EXPECT_THAT(joins, SizeIs(1));

  PushGuild(6);
  // Another guild empties the chat and joins anew, so "hello" is gone; the other two lines come
  // from the join handler running again. Such a change raises a join but no leave.
  EXPECT_THAT(messages(), ElementsAre("meanwhile", "history"));
  EXPECT_THAT(joins, SizeIs(2));
  EXPECT_THAT(leaves, IsEmpty());

  Push(PcApplyGuildContext{});
  // The empty context and the kick-out both tell of the same departure, and together they raise a
  // single leave event.
  Push(PcGuildKickout{});
  AnswerBox(Nls::Str("길드에서 추방당하셨습니다."));
  EXPECT_THAT(lines, IsEmpty());
  EXPECT_THAT(leaves, SizeIs(1));
}

TEST_F(SessionTest, APatchNoticeCountsOnlyForDownloadedBundles) {
  const auto& notices = Listen<NoticePatchAssetBundleEvent>();
  Push(PcNoticePatchAssetBundle{.AssetBundleListVersionWindows = 99});
  EXPECT_THAT(notices, IsEmpty());

  G::AssetBundleManager().LoadingType = AssetBundleLoadingType::FromRemote;
  // A notice for another platform still raises the event, but it requires no patch here, where the
  // Windows number is the one compared. That makes two events from three pushes, since the first
  // came while bundles were not remote.
  Push(PcNoticePatchAssetBundle{.AssetBundleListVersionAndroid = 99});
  EXPECT_FALSE(G::AssetBundleManager().CheckPatchRequired());
  Push(PcNoticePatchAssetBundle{.AssetBundleListVersionWindows = 99});
  EXPECT_TRUE(G::AssetBundleManager().CheckPatchRequired());
  EXPECT_THAT(notices, SizeIs(2));
}

TEST_F(SessionTest, DynamicDataFollowsANoticeAndAReconnection) {
  server::PublishDynData(Server, DynDataId::Game, R"({"GameRule": {"GoldMax": 111111}})");
  StepUntil([] { return GameRule::Data().GoldMax == 111111; });

  Account().Link->Cut();
  server::PublishDynData(Server, DynDataId::Game, R"({"GameRule": {"GoldMax": 222222}})");
  // The order matters: the link is cut first, so the notice for 222222 is missed, and then the
  // missed pushes are thrown away. The reconnected client has to find out by itself that the data
  // changed.
  Account().MissedPushes.clear();
  StepUntil([] { return GameRule::Data().GoldMax == 222222; });
}

TEST_F(SessionTest, MaintenanceUnderWayLogsOutAfterItsBoxAndItsLink) {
  const std::string text = Nls::Str("시스템 점검 중입니다.\n이용에 불편을 드려 대단히 죄송합니다.");
  PcNoticeUpdateMaintenanceInfo notice{
      .RemainTime = 30, .BaseLink = ToBase64(AsBytes("https://news.test")), .Link = ToBase64(AsBytes("today"))};
  Push(notice);
  // Maintenance that is merely announced shows no box of this kind, and a second is allowed for
  // one to appear by mistake.
  Wait(1);
  EXPECT_FALSE(Sees(ByTextContaining(text)));

  notice.IsProgress = true;
  Push(notice);
  // Choosing More opens the link and closes the box, and the logout follows just as it would
  // without the link.
  AnswerBox(text, QuestionResult::More);
  EXPECT_THAT(Machine.OpenedLinks, ElementsAre(testing::StartsWith("https://news.test")));
  WaitForNewLogin();
  EXPECT_THAT(Server.ReceivedOf<PcLogout>(), SizeIs(1));
}

TEST_F(SessionTest, AKickIsExplainedOnTheTitleAndEndsTheGame) {
  Server.Kick(Account(), KickedReason::DoubleLogin);
  WaitForScene(SceneName::Login);
  AnswerBox(Nls::Str(KickedReason::DoubleLogin));
  Step();
  EXPECT_TRUE(G::Engine().HasQuit());
  // Just the login from SetUp: the title shown for the kick did not log in again behind its box.
  EXPECT_THAT(Server.ReceivedOf<PqLogin>(), SizeIs(1));
}

// The logout that a quit sends ends the session, but in a window no frame is left to hear that.
TEST_F(SessionTest, AQuitDuringTheLoginIsTheLastFrame) {
  // The request for battle records gets no answer, which holds the new login at a known point.
  Server.ReplyNext<PqGetBattleRecords>(std::nullopt);
  Launch();
  // Both are counted after the launch, because SetUp's login has asked once already and the launch
  // has logged that session out. What is added from here on belongs to the new login and the quit.
  const size_t asked = Server.ReceivedOf<PqGetBattleRecords>().size();
  const size_t logouts = Server.ReceivedOf<PcLogout>().size();
  StepUntil([&] { return Server.ReceivedOf<PqGetBattleRecords>().size() > asked; });
  G::Engine().Quit();
  Wait(3);
  EXPECT_TRUE(G::Engine().HasQuit());
  EXPECT_THAT(Server.ReceivedOf<PcLogout>(), SizeIs(logouts + 1));
  // Nor is a touch after it waited for.
  TapAt({640, 360});
}

TEST_F(SessionTest, AStopDuringATransitionStillLeadsToTheTitleAndNeverOffline) {
  G::ScreenTransitionManager().LoadSceneWithFading(SceneName::Main);
  G::Comm()->Stop(Communicator::StopReasonType::InGameConnectionTimeout);
  // Accepts either outcome, so a wrong turn into offline mode fails at the next line instead of
  // running out of time.
  StepUntil([] { return G::OfflineMode() || G::Scenes().CurrentScene() == SceneName::Login; });
  EXPECT_FALSE(G::OfflineMode());

  Wait(3);
  EXPECT_THAT(Server.ReceivedOf<PqLogin>(), SizeIs(1)) << "The login waits for the box";
  AnswerBox(Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요."));
  WaitForScene(SceneName::Main);
}

// The stop fails the request that was out, and that failure takes its indicator down: nothing is left to take down
// on the way to the title.
TEST_F(SessionTest, ARequestOutWhenTheSessionStopsTakesItsIndicatorWithIt) {
  LogCapture log;
  // Far longer than the stop needs, so the request cannot be answered before it is failed.
  Server.ReplyDelaySeconds = 10;
  const CallPtr call = G::ChannelSend(PqPing{});
  Step();
  EXPECT_EQ(G::UiManager().CallingCount(), 1);
  G::Comm()->Stop(Communicator::StopReasonType::InGameConnectionTimeout);
  StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; });
  // The code is set on the client's side: the server did get the request, but its answer can no
  // longer arrive.
  EXPECT_EQ(call->Reply.Code, ResultCode::ClientSendFail);
  EXPECT_EQ(G::UiManager().CallingCount(), 0);
  // The line that taking the indicator down twice would leave in the log.
  EXPECT_FALSE(log.Contains("Invalid count on CallingDialogCount"));
}

// Outside a public build the log hears why the session expired. Of the stops that the player is told nothing about,
// that is the only one the log hears.
TEST_F(SessionTest, AnExpiredSessionIsExplainedOnlyToTheLog) {
  using enum Communicator::StopReasonType;
  const std::string expired = "GoToLoginSceneOnCommStop: " + Nls::Str(Expired) + "\nCode:0";
  const std::string target = BuildSetting::Target();
  // An empty third value means that no line is expected. Expiry is logged in a Qa build and not in
  // a Public one, and a connect timeout is not logged even in Qa.
  const std::tuple<Communicator::StopReasonType, const char*, std::string> cases[] = {
      {Expired, "Qa", expired}, {Expired, "Public", ""}, {ConnectTimeout, "Qa", ""}};
  for (const auto& [reason, build, line] : cases) {
    LogCapture log;
    BuildSetting::Target() = build;
    G::Comm()->Stop(reason);
    Step(2);
    // The target is global, so it is changed just for the stop and the two frames that handle it.
    // The login that follows in each round runs under the original one.
    BuildSetting::Target() = target;
    EXPECT_EQ(log.Count("GoToLoginSceneOnCommStop"), line.empty() ? 0 : 1) << build;
    if (!line.empty()) EXPECT_TRUE(log.Contains(line)) << build;
    EXPECT_TRUE(G::Session().CommErrorMessage.empty()) << build;
    // With no box to wait for.
    WaitForNewLogin();
  }
}

// The title starts afresh, and the menu's assets that nothing holds go as it comes.
TEST_F(SessionTest, TheWayToTheTitleUnloadsWhatTheMenuRead) {
  struct : Referable {
  } listener;
  std::vector<int> unloaded;
  G::Scenes().UnloadingAssets.Add(&listener, [&](int scene) { unloaded.push_back(scene); });
  // Noted before the stop, because the title is a scene with a number of its own.
  const int menu = G::Scenes().SceneNumber();
  G::Comm()->Stop(Communicator::StopReasonType::ConnectTimeout);
  WaitForScene(SceneName::Login);
  // Exactly one unloading, and it is the menu's.
  EXPECT_THAT(unloaded, ElementsAre(menu));
}

// The stop leaves whatever was moving where it stands, a tween of what outlives the scene too.
TEST_F(SessionTest, AStopHaltsEveryTween) {
  float shown = 0;
  // Owned by the application component, which outlives the scene, and far longer than the test. It
  // cannot finish by itself, so being done at the end can only mean that the stop halted it.
  const Tween lasting = Tweens::Number(G::ApplicationComponent(), 0, 1, 1000, [&](float value) { shown = value; });
  Wait(0.5f);
  G::Comm()->Stop(Communicator::StopReasonType::InGameConnectionTimeout);
  StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; });
  const float stopped = shown;
  Wait(1);
  EXPECT_TRUE(lasting.IsDone());
  EXPECT_EQ(shown, stopped);
}

// The title that a stop leads to logs in and loads the tables again. Once the menu is back, the tables before are kept
// only for whoever holds them.
TEST_F(SessionTest, TheLoginAfterAStopLetsTheTablesBeforeItGo) {
  // Taken before the stop, so it holds the tables of the first login. Without a holder the count
  // at the menu would be 0 at once and would show nothing about what was replaced.
  TableSetHold before = G::GameData().Hold();
  G::Comm()->Stop(Communicator::StopReasonType::InGameConnectionTimeout);
  AnswerBox(Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요."));
  WaitForNewLogin();
  // The 23 tables of an online game and the two rules.
  EXPECT_EQ(G::GameData().CountReplacedAlive(), 25);
  before.reset();
  EXPECT_EQ(G::GameData().CountReplacedAlive(), 0);
}

TEST_F(SessionTest, ARequestSurvivesTheWayBackFromABattle) {
  Server.ReplyDelaySeconds = 0.2;
  const CallPtr call = G::ChannelSend(PqPing{});
  // Changes the scene while the ping is out. Unlike a stop, which fails open requests, this must
  // leave the channel alone, and the reply still reaches the call.
  G::ApplicationComponent().GoToMainSceneFromGameScene();
  StepUntil([&] { return call->IsDone(); });
  EXPECT_TRUE(call->Succeeded());
}

TEST_F(SessionTest, OnlyALargeJumpOfTheClockEndsTheSession) {
  Time.SetUtcNow(Time.UtcNow() + TimeSpan::FromMinutes(29));
  Wait(3);
  EXPECT_EQ(G::Scenes().CurrentScene(), SceneName::Main);
  // Measured from the clock as it stands and not from the start, where the two jumps add up to
  // just two minutes back. The limit therefore lies between 29 and 31 minutes, and a backward jump
  // counts too.
  Time.SetUtcNow(Time.UtcNow() - TimeSpan::FromMinutes(31));
  WaitForNewLogin();
}

TEST_F(SessionTest, OnlyALongPauseBindsTheSessionAgain) {
  // The limit lies between 50 and 61 seconds. The count is a total, so the second round expects 1
  // because the first added nothing.
  for (const auto [seconds, binds] : {std::pair{50, 0}, {61, 1}}) {
    G::Engine().GetWindow().Post(WindowNotice::Paused);
    // A frame in between lets the game notice the pause before the clock moves on; otherwise both
    // notices would be read together after the jump.
    Step();
    Time.AdvanceSeconds(seconds);
    G::Engine().GetWindow().Post(WindowNotice::Resumed);
    Wait(3);
    EXPECT_THAT(Server.ReceivedOf<PqBindSession>(), SizeIs(binds));
  }
}

TEST_F(SessionTest, ARoomOnAnotherServiceMovesTheSessionThere) {
  const auto& exits = Listen<ExitPvpBattleRoomBeforeStartEvent>();
  const auto& moves = Listen<GameServiceEnteredEvent>();
  // Room 13 refuses whoever comes, and other rooms let them in.
  Server.On<PqJoinRoomByToken>(
      [](auto&, auto& request) { server::Require(request.RoomToken != 13, ResultCode::Fail); });
  ServerEndPointData& services = *G::Session().ServerEndPoint;
  // Service 2 gets the address of the current one, so a move there ends up at the same test server
  // under another number.
  services.GameServiceAddrs[2] = services.GameServiceAddr();

  // The room is on the service already in use, so nothing moves: the join is tried directly, and
  // its refusal raises the exit event.
  Push(PcJoinGuildFriendlyBattle{.ServiceId = services.GameServiceId, .RoomToken = 13});
  EXPECT_THAT(exits, SizeIs(1));
  EXPECT_THAT(moves, IsEmpty());

  Push(PcJoinRoomInOtherGameService{.ServiceId = 2, .RoomToken = 14});
  StepUntil([this] { return Server.ReceivedOf<PqJoinRoomByToken>().size() == 2; });
  EXPECT_THAT(moves, SizeIs(1));
  EXPECT_THAT(Server.ReceivedOf<PcLogout>(), SizeIs(1));
  // The second login, made on the new service, uses the same account's token. The player stays who
  // they were.
  EXPECT_EQ(Server.ReceivedOf<PqLogin>().at(1).AuthToken, Account().AuthToken);
  const int mail = G::BadgeContext().NewMailCount();
  Push(PcNoticePostReceived{});
  EXPECT_EQ(G::BadgeContext().NewMailCount(), mail + 1) << "The new connection has its handlers";

  // The test gives service 3 no address, so the login there fails. Two boxes follow, the failure
  // itself and the notice that the game starts again.
  Push(PcJoinRoomInOtherGameService{.ServiceId = 3, .RoomToken = 15});
  AnswerBox(Nls::Str(ResultCode::LoginFail));
  AnswerBox(Nls::Str("서버와의 통신 이상으로 게임을 다시 시작합니다."));
  WaitForNewLogin();
}

// The refusal's box stays while the move gives up at once, and says that the game starts again.
TEST_F(SessionTest, ARefusedLoginOnAnotherServiceDoesNotWaitForItsBox) {
  ServerEndPointData& services = *G::Session().ServerEndPoint;
  services.GameServiceAddrs[2] = services.GameServiceAddr();
  // SetUp has already logged in, so the next login is the one on service 2.
  Server.RefuseNext<PqLogin>(ResultCode::NotPermitted);
  Push(PcJoinRoomInOtherGameService{.ServiceId = 2, .RoomToken = 14});
  // The refusal's box is left unanswered here; if the move waited for it, this text would not
  // come.
  WaitFor(ByText(Nls::Str("서버와의 통신 이상으로 게임을 다시 시작합니다.")));
  EXPECT_TRUE(Sees(ByText(Nls::Str(ResultCode::NotPermitted))));
  AnswerBox(Nls::Str("서버와의 통신 이상으로 게임을 다시 시작합니다."));
  WaitForNewLogin();
}

// A ban on the way to another service says so, and the move gives up at once all the same.
TEST_F(SessionTest, ABanOnAnotherServiceDoesNotWaitForItsBox) {
  ServerEndPointData& services = *G::Session().ServerEndPoint;
  services.GameServiceAddrs[2] = services.GameServiceAddr();
  const UserBanInfo ban{DateTime::FromCalendar(2024, 6, 1), DateTime::FromCalendar(2024, 7, 1), "Cheating"};
  // The ban travels as JSON inside the refused reply. Its reason is shown in place of the general
  // text for the code, which is why that text must be absent below.
  Server.ReplyNext<PqLogin>(Reply{ResultCode::UserBanned, PrLogin{.BanInfo = ban.SaveToJson()}});
  Push(PcJoinRoomInOtherGameService{.ServiceId = 2, .RoomToken = 14});
  WaitFor(ByText(Nls::Str("서버와의 통신 이상으로 게임을 다시 시작합니다.")));
  EXPECT_TRUE(Sees(ByText("Cheating")));
  EXPECT_FALSE(Sees(ByText(Nls::Str(ResultCode::UserBanned))));
  AnswerBox(Nls::Str("서버와의 통신 이상으로 게임을 다시 시작합니다."));
  WaitForNewLogin();
}

TEST_F(SessionTest, AnErrorIsReportedOnceAMinuteWithItsPlace) {
  ExpectError("Oops");
  const auto& reports = Server.State<server::WebState>().ErrorReports;
  const Logger log("Test");
  log.Warn("Only a warning");
  log.Error("Oops");
  log.Error("Oops");
  // Two frames for the report to go out. The warning is left out and the two equal errors count as
  // one, so a single report is expected.
  Step(2);
  EXPECT_THAT(reports, ElementsAre(testing::HasSubstr("TimeSinceLevelLoad")));
  // After a full minute the same error is reported again: three errors logged, two reports sent.
  Time.AdvanceSeconds(60);
  log.Error("Oops");
  Step(2);
  EXPECT_THAT(reports, SizeIs(2));
}

TEST_F(SessionTest, RemindersFollowTheChests) {
  using LocalNotices::Notice;
  // Planned whatever the chests hold, 259200 seconds ahead, which is three days.
  const Notice comeBack{Nls::Str("가디언들의 전투가 기다리고 있습니다!"), 259200};
  const Chest& row = *Chest::Table().begin();
  TrackableUserContext uc;
  // A locked chest that nobody is opening brings the reminder about forgotten chests after 300
  // seconds.
  uc.Chests.Set(1, UserChest::CreateLocked(row.Id));
  EXPECT_THAT(LocalNotices::Plan(uc),
              ElementsAre(comeBack, Notice{Nls::Str("앗, 상자 여는 것을 잊으시지는 않았나요?"), 300}));

  // Slot 2 is now being opened and will be ready in 90 seconds. Its own notice replaces the one
  // about forgotten chests, although slot 1 is still locked.
  uc.Chests.Set(2, {row.Id, Clock::ServiceNow().AddSeconds(90)});
  // The free chest's time began 10 seconds ago, so 10 come off its full wait: 14400 would leave
  // 14390.
  uc.SpecialChestOpenTimes.Set(ChestType::Free, Clock::ServiceNow().AddSeconds(-10));
  // The whole stacking time has passed for this chest, so there is nothing left to wait for and
  // the plan holds no notice for it.
  uc.SpecialChestOpenTimes.Set(ChestType::Honor,
                               Clock::ServiceNow().AddSeconds(-GameRule::Data().HonorChestStackableTimeSecond));
  EXPECT_THAT(LocalNotices::Plan(uc),
              ElementsAre(comeBack,
                          Notice{Nls::Str("지금 무료 상자를 열 수 있습니다!"),
                                 GameRule::Data().FreeChestOpenableTimeSecond - 10},
                          Notice{Nls::Format("[{0}] 상자가 열렸습니다!", Nls::Str(row.Rarity)), 90}));
}

}  // namespace
}  // namespace velmor
