/*
 * Breaks the online start at one step at a time and checks that the player is told why in a
 * message box, and what the answer to that box leads to. The fixture puts its own handler in front
 * of the test server's web answers and can undo the faults. A table pairs each fault with its
 * message, and one parameterized test runs a row as cause, launch, message, mend, answer and main
 * scene. The remaining tests cover starts that end in quitting, in a link, in a first lesson asked
 * for again, or in tables loaded again.
 */
#include "core/io/file.h"
#include "core/text/strings.h"
#include "engine/scene/engine.h"
#include "model/user/user_ban_info.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "screens/login/login_scene.h"
#include "support/core/content_folders.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/dyn_data.h"
#include "support/net/server/areas/web.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using StopReason = Communicator::StopReasonType;

// These texts are named arrays because a string literal can't be a template argument, and Says
// takes them as one.
constexpr char kNoConfig[] = "서버정보를 가져오는데 실패했습니다.\n다시 시도 하시겠습니까?";
constexpr char kNoBundles[] =
    "추가 구성 요소를 다운로드에 실패했습니다.\n인터넷 연결 상태 또는 저장 공간을 확인해 주시기 바랍니다.";
constexpr char kDamaged[] = "에셋 번들 초기화에 실패했습니다.\n패키지 상태를 확인하세요.";
// Ten seconds more than the login scene's own patience, so a fault that shows only when that
// patience runs out is still seen.
constexpr float kLongWait = LoginScene::kPatienceSeconds + 10;

class FailedStartTest : public OnlineGameTest {
 public:
  // Every request to an address with this in it gets that answer.
  std::map<std::string, HttpResponse> BrokenPaths;
  // Copied while the fixture is built, before a fault can change Server.First in place; Mend puts
  // this copy back.
  PcFirst SoundFirst = Server.First;

  FailedStartTest() {
    AllowErrors();
    // BrokenPaths is read anew on each request, so a fault can be set after construction and
    // lifted while the game runs. If several keys match an address, the first in map order
    // answers.
    Web.Handler = [this](const HttpRequest& request) {
      for (const auto& [path, response] : BrokenPaths) {
        if (Contains(request.Url, path)) return response;
      }
      return Server.AnswerWeb(request);
    };
  }

  server::WebState& Site() { return Server.State<server::WebState>(); }

  // Undoes what the rows of kFaults leave set. A new row with a lasting fault needs its reset
  // here, or the second try meets the same fault.
  void Mend() {
    BrokenPaths.clear();
    Site().ConfigOverrides.clear();
    Site().ConnectionInfoOverrides.clear();
    Server.First = SoundFirst;
    Server.AcceptsConnections = true;
    Server.IsSilent = false;
    Server.DynDataDigests.clear();
    Machine.NetworkReachable = true;
    // The bundle rows drop Options.Bundles, which is not put back; the loading type is switched
    // instead.
    G::AssetBundleManager().LoadingType = AssetBundleLoadingType::FromLocal;
  }
};

using Setup = FailedStartTest;

struct Fault {
  const char* Name;
  void (*Cause)(Setup&);
  // A function rather than a string, so the text is looked up when the test runs and not while the
  // static table is being built.
  std::string (*Message)();
  QuestionResult Answer = QuestionResult::Ok;
};

// Turns a text or an enum value into a plain function without arguments, the shape that
// Fault::Message needs.
template <auto Value>
std::string Says() {
  return Nls::Str(Value);
}

const HttpResponse kRefused{.TransportError = "Couldn't connect to server"};
// Unlike kRefused, this arrives with a success status, so it's the reading of the body that has to
// fail.
const HttpResponse kGarbage{200, "<html>"};

const Fault kFaults[] = {
    {"ConfigRefused", [](Setup& game) { game.BrokenPaths["Config"] = kRefused; }, Says<kNoConfig>, QuestionResult::Yes},
    {"ConfigGarbage", [](Setup& game) { game.BrokenPaths["Config"] = kGarbage; }, Says<kNoConfig>, QuestionResult::Yes},
    {"ConfigMaintenance",
     [](Setup& game) { game.Site().ConfigOverrides = {{"result", -1}, {"reason", 99}, {"msg", "Back at noon"}}; },
     [] { return std::string("Back at noon"); }},
    {"ClientTooOld", [](Setup& game) { game.Site().ConfigOverrides = {{"appversionmin", Version::AppVersion + 1}}; },
     Says<StopReason::InvalidVersion>},
    {"NoBundleAddress",
     [](Setup& game) {
       game.Options.Bundles.reset();
       game.Site().ConfigOverrides = {{"assetbundleurl", ""}};
     },
     Says<kNoBundles>},
    {"BundleListGarbage",
     [](Setup& game) {
       game.Options.Bundles.reset();
       game.BrokenPaths["bundlelist"] = kGarbage;
     },
     Says<kNoBundles>},
    {"NoNetwork", [](Setup& game) { game.Machine.NetworkReachable = false; }, Says<ResultCode::NetworkNotReachable>},
    {"SignUpRefused", [](Setup& game) { game.BrokenPaths["signup"] = kRefused; }, Says<ResultCode::AuthenticationFail>},
    {"AddressGarbage", [](Setup& game) { game.BrokenPaths["ConnectionInfo"] = kGarbage; }, Says<ResultCode::LoginFail>},
    {"AddressMaintenance", [](Setup& game) { game.Site().ConnectionInfoOverrides = {{"result", -1}, {"reason", 99}}; },
     [] { return Nls::Str("시스템 점검 중입니다.\n이용에 불편을 드려 대단히 죄송합니다."); }},
    {"UnknownService", [](Setup& game) { game.Site().ConnectionInfoOverrides = {{"gameserverid", 7}}; },
     Says<ResultCode::LoginFail>},
    {"ConnectionClosed", [](Setup& game) { game.Server.AcceptsConnections = false; }, Says<StopReason::ConnectClosed>},
    {"ServerSilent", [](Setup& game) { game.Server.IsSilent = true; }, Says<StopReason::ConnectTimeout>},
    {"AnotherGamesServer", [](Setup& game) { ++game.Server.First.AppCode; }, Says<StopReason::Mismatched>},
    {"ServerWantsNewerClient", [](Setup& game) { game.Server.First.RequiredAppVersionMin = Version::AppVersion + 1; },
     Says<StopReason::InvalidVersion>},
    {"LoginUnanswered", [](Setup& game) { game.Server.ReplyNext<PqLogin>(std::nullopt); },
     Says<ResultCode::ClientSendFail>},
    {"LoginRefusedWithAnUnknownCode", [](Setup& game) { game.Server.RefuseNext<PqLogin>(ResultCode{-4242}); },
     [] { return std::string("(-4242)"); }},
    {"LoginWithoutPlayer", [](Setup& game) { game.Server.ReplyNext<PqLogin>(Reply{.Message = PrLogin{.Uid = 5}}); },
     Says<ResultCode::LoginFailed>},
    {"LoginWithGarbagePlayer",
     [](Setup& game) { game.Server.ReplyNext<PqLogin>(Reply{.Message = PrLogin{.UserContext = Bytes{0x0a, 0x7f}}}); },
     Says<ResultCode::LoginFailed>},
    {"Banned",
     [](Setup& game) {
       // Only the reason is looked for on the screen; the two dates are not checked.
       const UserBanInfo ban{DateTime::FromCalendar(2024, 6, 1), DateTime::FromCalendar(2024, 7, 1), "Cheating"};
       game.Server.ReplyNext<PqLogin>(Reply{ResultCode::UserBanned, PrLogin{.BanInfo = ban.SaveToJson()}});
     },
     [] { return std::string("Cheating"); }},
    {"BannedWithGarbage",
     [](Setup& game) { game.Server.ReplyNext<PqLogin>(Reply{ResultCode::UserBanned, PrLogin{.BanInfo = "{"}}); },
     Says<ResultCode::UserBanned>},
    {"DynDataRefused", [](Setup& game) { game.Server.DynDataDigests = {{DynDataId::Festival, 5}}; },
     Says<ResultCode::LoadDynDataFail>},
    {"DynDataGarbage", [](Setup& game) { server::PublishDynDataBytes(game.Server, DynDataId::Game, {1, 2, 3}); },
     Says<ResultCode::LoadDynDataFail>},
    {"RecordsUnanswered", [](Setup& game) { game.Server.ReplyNext<PqGetBattleRecords>(std::nullopt); },
     Says<ResultCode::LoginFailed>},
};

class FaultTest : public FailedStartTest, public testing::WithParamInterface<Fault> {};

TEST_P(FaultTest, IsExplainedAndTriedAgain) {
  GetParam().Cause(*this);
  Launch();
  WaitFor(ByTextContaining(GetParam().Message()), kLongWait);
  // Mending comes before the answer, because the answer starts the next try.
  Mend();
  AnswerBox(GetParam().Message(), GetParam().Answer);
  WaitForScene(SceneName::Main);
  EXPECT_TRUE(G::Comm()->IsConnected());
  // Bytes that came whole are kept even when they cannot be read; the next login that is told of them fetches them
  // again.
  EXPECT_EQ(exists(DataFolder / "DynData_Game"), std::string_view(GetParam().Name) == "DynDataGarbage");
}

// Fault names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryStep, FaultTest, testing::ValuesIn(kFaults), [](auto& info) { return info.param.Name; });

TEST_F(FailedStartTest, GivingUpOnTheConfigurationQuits) {
  BrokenPaths["Config"] = kRefused;
  Launch();
  WaitFor("MessageBoxDialog");
  Wait(0.5f);
  Screenshot("login_failed");
  AnswerBox(Nls::Str(kNoConfig), QuestionResult::No);
  Step(2);
  EXPECT_TRUE(G::Engine().HasQuit());
}

TEST_F(FailedStartTest, MaintenanceOpensItsLink) {
  // Both link parts travel as Base64. The check wants exactly one opened link that starts with the
  // decoded base; the ending is not checked.
  Site().ConfigOverrides = {{"result", -1},
                            {"reason", 99},
                            {"msg", "Back at noon"},
                            {"baseLink", ToBase64(AsBytes("https://news.test"))},
                            {"link", ToBase64(AsBytes("today"))}};
  Launch();
  AnswerBox("Back at noon", QuestionResult::More);
  Step();
  EXPECT_THAT(Machine.OpenedLinks, testing::ElementsAre(testing::StartsWith("https://news.test")));
}

TEST_F(FailedStartTest, AKickDuringTheLoginIsExplainedAndQuits) {
  Server.On<PqReportDevice>(
      [this](server::Account& account, auto&) { Server.Kick(account, KickedReason::ServiceStop); });
  Launch();
  AnswerBox(Nls::Str(KickedReason::ServiceStop));
  Step(2);
  EXPECT_TRUE(G::Engine().HasQuit());
}

TEST_F(FailedStartTest, AFirstLessonThatIsRefusedOrNeverPreparedIsAskedForAgain) {
  NewPlayer.TutorialCompleted = false;
  // The two prepared outcomes are used up in order: the first request is refused, the second is
  // accepted but no match follows. That second failure shows only after a wait, hence kLongWait.
  // The third request gets the server's usual answer.
  Server.RefuseNext<PqRequestMatch>(ResultCode::MatchFail);
  Server.ReplyNext<PqRequestMatch>(Reply{});
  Launch();
  AnswerBox(Nls::Str(ResultCode::LoginFailed));
  AnswerBox(Nls::Str(ResultCode::LoginFailed), QuestionResult::Ok, kLongWait);
  StepUntil([] { return G::GameContext().GameMode == GameModeType::Tutorial; });
}

TEST_F(FailedStartTest, DamagedTablesAreExplainedAndLoadedAgain) {
  const TempFolder content;
  const std::filesystem::path tables = "bundles/windows/tables";
  // The builtin folder can be a link as nothing in it is changed. The bundles are copied, because
  // writing the damaged file through a link would spoil the shared packed content.
  create_directory_symlink(PackedContentFolder() / "builtin", content / "builtin");
  copy(PackedContentFolder() / "bundles", content / "bundles", std::filesystem::copy_options::recursive);
  WriteFileAtomically(content / tables, "not an archive");
  Options.ContentFolder = content.Path();
  Launch();
  WaitFor(ByText(Nls::Str(kDamaged)));
  WriteFileAtomically(content / tables, ReadFileText(PackedContentFolder() / tables).value());
  AnswerBox(Nls::Str(kDamaged));
  WaitForScene(SceneName::Main);
  // The temporary folder goes when this body ends, before the fixture does, so the game is closed
  // while its content still exists.
  Exit();
}

}  // namespace
}  // namespace velmor
