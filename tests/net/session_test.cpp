/*
 * Takes a client session through its whole life against the test server: greeting, login,
 * requests, pushes, lost lines, rebinding and the reasons for which it stops. Time moves only as
 * far as a test steps, waits or jumps, so limits of a minute or five are checked to within
 * seconds. Line is the server's end of the connection and changes with each reconnection, while
 * the Communicator stays the same. Seen gathers names or events, and Indicators shows how many
 * requests the screen is waiting for.
 */
#include "core/logging/console.h"
#include "net/net_test.h"
#include "net/requests/families/dev_task_processor.h"
#include "protocol/messages/dev.h"
#include "protocol/messages/user.h"
#include "support/core/log_capture.h"

namespace velmor {
namespace {

using testing::HasSubstr;
using testing::Not;

class SessionTest : public OnlineTest {
 protected:
  void CollectNames(Communicator& comm) {
    comm.SetHandler<PcUserNameChange>([this](const auto& push) { Seen.push_back(push.Name.value_or("")); });
  }
  void PushName(std::string name) { Player.Account().Push(PcUserNameChange{1, std::move(name)}); }
  // Waits for the drop first: the line is still up when this is called, and waiting for the
  // connection alone would return at once.
  void WaitForRebind(Communicator& comm) {
    StepUntil([&] { return !comm.IsConnected(); });
    StepUntil([&] { return comm.IsConnected(); });
  }
};

TEST_F(SessionTest, ChecksTheFirstMessageAndAdoptsItsClock) {
  const PcFirst good = Server.First;
  const std::pair<std::function<void(PcFirst&)>, Reason> cases[] = {
      {[](PcFirst& first) { ++first.AppCode; }, Reason::Mismatched},
      {[](PcFirst& first) { ++first.SzId; }, Reason::Mismatched},
      {[](PcFirst& first) { ++first.CountryCode; }, Reason::Mismatched},
      {[](PcFirst& first) { first.RequiredAppVersionMin = Version::AppVersion + 1; }, Reason::InvalidVersion},
      {[](PcFirst& first) { first.RequiredAppVersionMax = Version::AppVersion - 1; }, Reason::InvalidVersion},
  };
  for (const auto& [spoil, reason] : cases) {
    // The assignment yields the server's own greeting, freshly reset, so each case spoils one
    // field and inherits nothing from the case before.
    spoil(Server.First = good);
    Player.Connect();
    EXPECT_EQ(WaitForStop(), reason);
  }

  Server.First = good;
  // Both bounds equal the app's version, which shows that they are inclusive.
  Server.First.RequiredAppVersionMin = Server.First.RequiredAppVersionMax = Version::AppVersion;
  Server.First.ClockSyncData.ShiftOffset = TimeSpan::FromDays(2);
  Player.LogIn();
  // The tolerance is 0.001 days, about 86 seconds.
  EXPECT_NEAR((Clock::UtcNow() - Time.UtcNow()).TotalDays(), 2, 0.001);
}

TEST_F(SessionTest, TheConnectionLogsBothItsEndsAndItsClose) {
  const LogCapture log;
  Communicator& comm = Player.Connect();
  StepUntil([&] { return comm.IsConnected(); });
  const std::string server = fmt::format("{}:{}", comm.ServerEndPoint.Address, comm.ServerEndPoint.Port);
  EXPECT_TRUE(log.Contains(fmt::format("Connected {} with {}:", server, comm.ServerEndPoint.Address)));
  EXPECT_FALSE(log.Contains("Closed From"));
  comm.Stop(Reason::Explicit);
  EXPECT_EQ(log.Count(fmt::format("Closed From {}", server)), 1);
}

TEST_F(SessionTest, AFirstLoginDoesNotRetry) {
  // The system picks a free port, and the listener is gone by the end of the statement, so nothing
  // answers there.
  const uint16_t deadPort = server::Listener(0).Port();
  Communicator& comm = Player.Connect();
  comm.ServerEndPoint.Port = deadPort;
  // A session that never got through has no line to lose, so this must stay unheard.
  comm.OnDisconnected.Add(this, [] { ADD_FAILURE(); });
  EXPECT_EQ(WaitForStop(), Reason::ConnectClosed);
}

TEST_F(SessionTest, AStoppedSessionStaysStoppedWhenItsConnectGoesThrough) {
  Communicator& comm = Player.Connect();
  StepUntil([&] { return comm.State() == State::Connecting; });
  comm.Stop(Reason::Explicit);
  // Gives the connect that was under way time to go through; it must neither revive the session
  // nor leave a link at the server.
  Step(5);
  EXPECT_EQ(comm.StopReason(), Reason::Explicit);
  EXPECT_THAT(Server.Links(), IsEmpty());
}

TEST_F(SessionTest, ReadsAScrambledPacketRightBehindTheFirst) {
  Communicator& comm = Player.Connect();
  CollectNames(comm);
  // Sends once, in the first poll that has a link. The flag is shared because the closure's call
  // operator is const, and it is set only when a link exists, as the empty check comes first.
  Server.Polled.Add(this, [this, isSent = std::make_shared<bool>()] {
    if (!Server.Links().empty() && !std::exchange(*isSent, true))
      Line().Send({.Message = PcUserNameChange{1, "early"}});
  });
  StepUntil([&] { return !Seen.empty(); });
  EXPECT_TRUE(comm.IsConnected());
}

TEST_F(SessionTest, PushesReadTheSameHoweverTheyAreSplitOrJoined) {
  CollectNames(Player.LogIn());
  // From one byte per poll, which splits even the length field, to no limit, where several packets
  // can arrive in one read.
  for (const size_t chunk : {size_t{1}, size_t{3}, size_t{7}, size_t{25}, SIZE_MAX}) {
    Line().MaxBytesPerPoll = chunk;
    for (const char* name : {"a", "bb", "ccc"}) PushName(name);
    StepUntil([&] { return Seen.size() == 3; });
    EXPECT_THAT(std::exchange(Seen, {}), ElementsAre("a", "bb", "ccc"));
  }
  // Just below the packet limit of 131072 bytes, and three in a row, so that packets run across
  // many reads.
  const std::string large(131'000, 'x');
  for (int i = 0; i < 3; ++i) PushName(large);
  StepUntil([&] { return Seen.size() == 3; });
  // Not EXPECT_EQ, which would print both long strings on failure.
  EXPECT_TRUE(Seen.back() == large);
}

TEST_F(SessionTest, HeldPushesComeInOrderOnRelease) {
  Communicator& comm = Player.LogIn();
  comm.HoldPushes();
  PushName("first");
  PushName("second");
  Step(4);
  // Set only now: a push handled while held would have found no handler and be missing from Seen.
  // No step follows the release, so it must deliver at once.
  CollectNames(comm);
  comm.ReleasePushes();
  EXPECT_THAT(Seen, ElementsAre("first", "second"));
}

TEST_F(SessionTest, AHandlerMayThrowOrDropTheSession) {
  ExpectError("boom");
  // The exception must not keep the next push from being handled, or the wait below never ends.
  // That push lets go of the session inside its own handler, while "late" may still be queued
  // behind it.
  Player.LogIn().SetHandler<PcUserNameChange>([](const auto& push) {
    if (push.Name == "throw") throw std::runtime_error("boom");
    G::SetComm(nullptr);
  });
  for (const char* name : {"throw", "drop", "late"}) PushName(name);
  StepUntil([] { return !G::Comm(); });
}

TEST_F(SessionTest, SendsOneRequestAtATimeInOrder) {
  Player.LogIn();
  // Drops the login's packets, so that the counts and indexes below belong to the two requests.
  Server.Received.clear();
  Server.ReplyDelaySeconds = 1;
  const CallPtr first = G::ChannelSend(PqDevGainExp{1}), second = G::ChannelSend(PqDevGainExp{2});
  // Half of the reply delay: the first request is still unanswered, so the second has not left the
  // client, though both already show an indicator.
  Wait(0.5f);
  EXPECT_EQ(Server.Received.size(), 1u);
  EXPECT_EQ(Indicators, 2);

  StepUntil([&] { return first->IsDone(); });
  EXPECT_TRUE(G::IsChannelBusy());
  StepUntil([&] { return second->IsDone(); });
  ASSERT_EQ(Server.Received.size(), 2u);
  EXPECT_EQ(Server.Received[1].RequestId, Server.Received[0].RequestId + 1);
  // 1 + 2: both ran, each of them once.
  EXPECT_EQ(G::Uc().User->Exp, 3);
  EXPECT_EQ(Indicators, 0);
  EXPECT_FALSE(G::IsChannelBusy());
}

TEST_F(SessionTest, ARequestCutAtAnyByteRunsExactlyOnce) {
  Communicator& comm = Player.LogIn();
  int reconnections = 0;
  comm.OnReconnected.Add(this, [&] { ++reconnections; });

  // Cuts the line after 0, 1, 2 and more bytes, first on the way to the server, then on the way
  // back. Each kind ends with the first offset that the exchange does not reach, where the line
  // survives.
  for (const auto cut : {&server::Link::CutAfterReceiving, &server::Link::CutAfterSending}) {
    size_t offset = 0;
    for (bool wasCut = true; wasCut; ++offset) {
      const int gold = G::Uc().User->Gold, reconnectionsBefore = reconnections;
      // Taken before the request, because Line() gives the new link after a reconnection. It turns
      // null when the old link goes, which is how wasCut is known.
      const Ref<server::Link> line = &Line();
      (*line).*cut = offset;
      ASSERT_TRUE(Finish(DevTaskProcessor::ProcessDevGainGoods(Goods::Gold(1)))) << offset;
      // A cut behind the reply's last byte comes after the request is done; these steps let the
      // client notice it before the wait for the connection.
      Step(3);
      StepUntil([&] { return comm.IsConnected(); });

      wasCut = !line;
      // A cut that was not reached would otherwise still strike the next round.
      Line().*cut = std::nullopt;
      ASSERT_EQ(reconnections - reconnectionsBefore, wasCut ? 1 : 0) << offset;
      // The server's own count tells a lost request (no gain) from one that ran again after the
      // resend (a gain of 2).
      ASSERT_EQ(Player.Account().Uc.User->Gold, gold + 1) << offset;
      ASSERT_EQ(G::Uc().User->Gold, gold + 1) << offset;
    }
    // Guards against a loop that ends early because the cut never took hold.
    EXPECT_GT(offset, 20u);
  }
}

TEST_F(SessionTest, RebindsWithItsTokensAndThenSendsWhatWaited) {
  Communicator& comm = Player.LogIn();
  // While the line is down, a channel request fails at once, but a simple message is kept and goes
  // out after the rebind.
  comm.OnDisconnected.Add(this, [&] {
    EXPECT_EQ(G::ChannelSend(PqPing{})->Reply.Code, ResultCode::ClientSendFail);
    comm.SendSimple(PqDevGainExp{4});
  });
  // Registered after the login, so the one entry in Seen comes from the rebind.
  Note<DynDataDigestsReceivedEvent>("digests");
  Server.DynDataDigests = {{DynDataId::Game, 5}};
  G::GameContext().RoomToken = 77;

  comm.RequestCheckLiveness();
  WaitForRebind(comm);
  StepUntil([] { return G::Uc().User->Exp == 4; });
  EXPECT_THAT(Server.ReceivedOf<PqBindSession>(), ElementsAre(PqBindSession{comm.SessionToken, 77}));
  EXPECT_THAT(Seen, ElementsAre("digests"));
  EXPECT_EQ(Indicators, 0);
}

TEST_F(SessionTest, ExpiresWhenTheServerHasForgottenIt) {
  Communicator& comm = Player.LogIn();
  // Now a token that the server never gave out.
  ++comm.SessionToken;
  Line().Cut();
  EXPECT_EQ(WaitForStop(), Reason::Expired);
  EXPECT_EQ(comm.StateRefValue(), int(ResultCode::BindNoSessionFail));
}

TEST_F(SessionTest, TriesForFiveMinutes) {
  Communicator& comm = Player.LogIn();
  // The live line is not affected; only the attempts to reconnect use the new port.
  comm.ServerEndPoint.Port = server::Listener(0).Port();
  std::vector<std::string> failures;
  const LogListener log([&](const LogMessage& line) {
    if (line.Condition.find("Connect Failed") != std::string_view::npos) failures.emplace_back(line.Condition);
  });
  Line().Cut();
  Step(4);
  // Together with the steps before and the wait after it, this stays just short of 300 seconds.
  Jump(295);
  Wait(2);
  EXPECT_FALSE(comm.IsStopped());
  EXPECT_EQ(WaitForStop(), Reason::ConnectTimeout);
  // Each refused attempt says where it went.
  ASSERT_THAT(failures, Not(IsEmpty()));
  EXPECT_THAT(failures[0], HasSubstr(fmt::format("{}:{}", comm.ServerEndPoint.Address, comm.ServerEndPoint.Port)));
}

// Connections that the server takes and lets go before the session is bound are tries of one drop, not a line that
// comes back and goes again: the drop is heard once, and the five minutes count from it.
TEST_F(SessionTest, TriesThatAreTakenAndDroppedAtOnceAreOneDrop) {
  Communicator& comm = Player.LogIn();
  int drops = 0;
  comm.OnDisconnected.Add(this, [&] { ++drops; });
  const LogCapture log;
  Server.AcceptsConnections = false;
  Line().Cut();
  // Time for several tries, each of them taken and dropped by the server. With the 290 and 2
  // seconds below that makes 296.5, still inside the five minutes if they count from the first
  // drop.
  Wait(4.5f);
  EXPECT_GE(log.Count(fmt::format("Connected {}:{}", comm.ServerEndPoint.Address, comm.ServerEndPoint.Port)), 3);
  Jump(290);
  Wait(2);
  EXPECT_FALSE(comm.IsStopped());
  EXPECT_EQ(WaitForStop(), Reason::ConnectTimeout);
  EXPECT_EQ(drops, 1);
}

TEST_F(SessionTest, ARequestThatCannotBeSentForTwentySecondsStopsIt) {
  Communicator& comm = Player.LogIn();
  // The server takes the next ping and never answers it, which keeps the channel occupied.
  Server.ReplyNext<PqPing>(std::nullopt);
  const CallPtr unanswered = G::ChannelSend(PqPing{});
  Jump(30);
  EXPECT_TRUE(comm.IsConnected()) << "a reply may take as long as it likes";

  // Stuck behind the unanswered one, since only one request is out at a time. Its twenty seconds
  // run from here: 19 leave it waiting, one more stops the session and fails both calls.
  const CallPtr blocked = G::ChannelSend(PqPing{});
  Jump(19);
  EXPECT_FALSE(blocked->IsDone());
  Jump(1);
  EXPECT_EQ(comm.StopReason(), Reason::ConnectTimeout);
  for (const CallPtr& call : {unanswered, blocked}) EXPECT_TRUE(call->IsDone() && !call->Succeeded());
  EXPECT_EQ(Indicators, 0);
}

// Whatever the screen shows of it, which may be nothing at all.
TEST_F(SessionTest, AwaitsItsServerForItsLineAndForEveryReply) {
  EXPECT_FALSE(G::IsAwaitingServer()) << "no session yet";
  Communicator& comm = Player.LogIn();
  EXPECT_FALSE(G::IsAwaitingServer()) << "nothing asked";

  Server.ReplyNext<PqPing>(std::nullopt);
  // Sent without an indicator, so the screen shows nothing while the session still counts as
  // waiting.
  const CallPtr call = G::ChannelSend(PqPing{}, SendingAction::None);
  Jump(15);
  EXPECT_EQ(Indicators, 0);
  EXPECT_TRUE(G::IsAwaitingServer()) << "however long the reply takes";

  Line().Cut();
  StepUntil([&] { return !comm.IsConnected(); });
  EXPECT_TRUE(G::IsAwaitingServer()) << "while the line is down";
  // The withheld reply was for the first ping only, so the one sent again after the rebind is
  // answered.
  StepUntil([&] { return call->IsDone(); });
  EXPECT_TRUE(call->Succeeded()) << "sent again on the new line";
  EXPECT_FALSE(G::IsAwaitingServer());

  Server.ReplyNext<PqPing>(std::nullopt);
  G::ChannelSend(PqPing{});
  comm.Stop(Reason::Explicit);
  EXPECT_FALSE(G::IsAwaitingServer()) << "a stopped session waits for nothing";
}

TEST_F(SessionTest, KeepsAnIdleLineAliveAndGivesUpOnASilentOne) {
  Communicator& comm = Player.LogIn();
  Line().Send({.Message = PcIdleEcho{7}});
  Step(4);
  Jump(59);
  // The server's echo of 7 comes back as -7. The client's own echo, 1, goes out only when the line
  // has been idle for the full 60 seconds.
  EXPECT_THAT(Server.ReceivedOf<PcIdleEcho>(), ElementsAre(PcIdleEcho{-7}));
  Jump(1);
  EXPECT_THAT(Server.ReceivedOf<PcIdleEcho>(), ElementsAre(PcIdleEcho{-7}, PcIdleEcho{1}));

  // After one silent minute the client is still connected; after the second it gives up, and the
  // open request ends with it.
  Server.IsSilent = true;
  const CallPtr call = G::ChannelSend(PqPing{});
  Jump(60);
  EXPECT_TRUE(comm.IsConnected());
  Jump(60);
  EXPECT_EQ(comm.StopReason(), Reason::ConnectTimeout);
  EXPECT_TRUE(call->IsDone());
  EXPECT_THAT(Server.Links(), IsEmpty());
}

TEST_F(SessionTest, AServerThatNeverGreetsIsLeftAfterAMinute) {
  Server.IsSilent = true;
  Communicator& comm = Player.Connect();
  StepUntil([&] { return comm.State() == State::WaitingForFirst; });
  // Ends in ConnectClosed, not ConnectTimeout: no session was ever established here.
  Jump(60);
  EXPECT_EQ(comm.StopReason(), Reason::ConnectClosed);
}

TEST_F(SessionTest, AReconnectionThatIsNeverBoundIsLeftAfterAMinuteAndTriedAgain) {
  Communicator& comm = Player.LogIn();
  // Greets the new connection, then hears nothing more.
  Server.Polled.Add(this, [this] { Server.IsSilent = Server.IsSilent || !Server.Links().empty(); });
  Line().Cut();
  StepUntil([&] { return comm.State() == State::WaitingForSessionBind; });
  Jump(59);
  EXPECT_EQ(comm.State(), State::WaitingForSessionBind);

  // Within the last second of the minute the server is made to answer again, so that the next try
  // can be bound. The server ends up with two bind requests, the ignored one and its successor.
  Server.Polled.Remove(this);
  Server.IsSilent = false;
  Jump(1);
  StepUntil([&] { return comm.IsConnected(); });
  EXPECT_THAT(Server.ReceivedOf<PqBindSession>(), testing::SizeIs(2));
}

TEST_F(SessionTest, AHostileServerEndsInAClosedConnection) {
  ExpectError("Deserialize Error");
  // Keeps the server from greeting, so that the raw bytes are the first thing the client reads.
  Server.IsSilent = true;
  // In order: a negative length, the largest int as length, a wrong check value, an unknown
  // message id and a message count of INT_MAX. The last is a well-formed but empty packet, so it
  // can be read and fails as a greeting instead.
  const std::pair<Bytes, Reason> cases[] = {
      {{0xFC, 0xFF, 0xFF, 0xFF}, Reason::ConnectClosed},
      {{0xFF, 0xFF, 0xFF, 0x7F}, Reason::ConnectClosed},
      {{5, 0, 0, 0, 1, 0, 0, 0, 0}, Reason::ConnectClosed},
      {{10, 0, 0, 0, 0x80, 9, 0, 0, 0x80, 9, 0, 0, 0, 0}, Reason::ConnectClosed},
      {{10, 0, 0, 0, 0xBF, 0xF8, 0xFF, 0xFF, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}, Reason::ConnectClosed},
      {{5, 0, 0, 0, 0, 0, 0, 0, 0}, Reason::Mismatched},
  };
  for (const auto& [bytes, reason] : cases) {
    Player.Connect();
    StepUntil([&] { return !Server.Links().empty(); });
    Line().SendRaw(bytes);
    EXPECT_EQ(WaitForStop(), reason);
    // Otherwise the next case could take this link for its own.
    StepUntil([&] { return Server.Links().empty(); });
  }
}

TEST_F(SessionTest, HearsAKickAndItsBatchBeforeTheClose) {
  Communicator& comm = Player.LogIn();
  CollectNames(comm);
  Player.Account().Push(PcKickClient{KickedReason::UserBan});
  PushName("after");
  // The kick and the name are both sent before the close, so the stop must be put down to the
  // kick, not to the closed line.
  Line().CloseAfterSending();
  EXPECT_EQ(WaitForStop(), Reason::Kicked);
  EXPECT_EQ(comm.StateRefValue(), int(KickedReason::UserBan));
  EXPECT_THAT(Seen, ElementsAre("after"));
}

TEST_F(SessionTest, ALogoutReachesTheServerBeforeTheStop) {
  Player.LogIn();
  // No step lies between the logout and the end of the session, so the message has to get out
  // while the session is let go.
  G::SendSimpleAndForget(PcLogout{});
  G::SetComm(nullptr);
  StepUntil([&] { return Player.Account().SessionToken == 0; });
}

TEST_F(SessionTest, APacketThatCannotBeWrittenCostsTheConnectionOnly) {
  ExpectError("too large packet");
  Communicator& comm = Player.LogIn();
  // Larger than a packet may be. It must not be sent again after the rebind, or it would cost
  // every new line as well; the request below shows that the session still works.
  comm.SendSimple(PqChangeUserName{std::string(200'000, 'x')});
  WaitForRebind(comm);
  EXPECT_TRUE(Finish(DevTaskProcessor::ProcessDevGainExp(1)));
}

}  // namespace
}  // namespace velmor
