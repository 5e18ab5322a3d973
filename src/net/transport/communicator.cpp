/*
 * Drives the session with the game server as a state machine that `Update` moves on once a frame.
 * Each frame polls the line, runs the step of the current state, handles a closed line and then
 * sends or times out requests. A new line goes from Connecting through the first message, and with
 * a session token through binding, to Connected; a lost one leads back to Offline, or to Stopped
 * without a token. Packets posted in between wait in `_unsent` until `OnSessionReady`. Stopped is
 * final, and `SetState` and `MarkStopped` both guard it.
 */
#include "net/transport/communicator.h"

#include "core/events/event_system.h"
#include "core/guard.h"
#include "core/log.h"
#include "core/time/time_source.h"
#include "net/config/net_settings.h"
#include "net/session/session.h"
#include "net/transport/tcp_connection.h"
#include "protocol/messages/matching.h"

namespace velmor {
namespace {

constexpr Logger kLog("Communicator");
// Pushes beyond this many are logged and dropped.
constexpr size_t kMaxHeldPushes = 1024;
using TcpState = TcpConnection::TcpState;

DateTime Now() { return G::TimeSource().UtcNow(); }

bool IsOurService(const PcFirst& first) {
  const NetSettings& settings = G::NetSettings();
  return first.AppCode == settings.AppCode && first.SzId == settings.SzId && first.CountryCode == settings.CountryCode;
}

// A maximum below 1 means no upper limit: with a minimum of 5 and a maximum of 0, every version
// from 5 on passes.
bool AcceptsOurVersion(const PcFirst& first) {
  return Version::AppVersion >= first.RequiredAppVersionMin &&
         (first.RequiredAppVersionMax < 1 || Version::AppVersion <= first.RequiredAppVersionMax);
}

}  // namespace

Communicator::Communicator(IPEndPoint serverEndPoint) : ServerEndPoint(std::move(serverEndPoint)) {}
// Defined here because the header only declares `TcpConnection`, and the `unique_ptr` needs the
// whole type to delete it.
Communicator::~Communicator() = default;

void Communicator::Start() {
  if (_state != StateType::None) return;
  kLog.Info("Start");
  SetState(StateType::Offline);
  _offlineStartTime = Now();
}

void Communicator::Stop(StopReasonType reason) {
  kLog.Info("Stop: {}", EnumName(reason));
  UnlinkConnection();
  MarkStopped(reason);
}

void Communicator::SetState(StateType state) {
  // `OnClose` asks for Offline even after a stop, and this check keeps the communicator stopped.
  if (IsStopped()) return;
  _state = state;
  _stateStartTime = Now();
}

void Communicator::MarkStopped(StopReasonType reason, int refValue) {
  if (IsStopped()) return;
  // The state changes before the requests fail, so a callback that sends a new request sees it
  // fail at once and not join the queue.
  _state = StateType::Stopped;
  _stopReason = reason;
  _stateRefValue = refValue;
  _unsent.clear();
  _requests.FailAll();
}

void Communicator::RequestCheckLiveness() {
  if (!IsConnected()) return;
  kLog.Debug("Got RequestCheckLiveness. Close connection.");
  UnlinkConnection();
}

// Only closes the connection. The object stays until `OnClose`, since a caller further up may
// still be reading from it.
void Communicator::UnlinkConnection() {
  if (_tcpConnection) _tcpConnection->Close();
}

void Communicator::Update() {
  // A handler may replace the session's communicator, and so let go of this one.
  const auto keepAlive = weak_from_this().lock();

  if (_tcpConnection) _tcpConnection->Poll();
  switch (_state) {
    case StateType::Offline:
      UpdateOffline();
      break;
    case StateType::Connecting:
    case StateType::WaitingForFirst:
    case StateType::WaitingForSessionBind:
      UpdateHandshake();
      break;
    case StateType::Connected:
      UpdateConnected();
      break;
    case StateType::None:
    case StateType::Stopped:
      break;
  }
  // Comes after the state's step, so that `UpdateConnected` can first take what has arrived, and a
  // line closed by that step is noticed here too.
  if (_tcpConnection && _tcpConnection->State() == TcpState::Closed) OnClose();
  UpdateRequests();
}

void Communicator::UpdateOffline() {
  if (Now() < _connectCoolTime) return;
  if (!_offlineStartTime) _offlineStartTime = Now();
  // The start time survives failed tries and is cleared in `OnSessionReady` alone, so the five
  // minutes cover the whole outage and not each try.
  if (Now() - *_offlineStartTime > kConnectTimeout) {
    kLog.Debug("Connect timeout and make communicator stopped");
    return MarkStopped(StopReasonType::ConnectTimeout);
  }
  kLog.Debug("Detect connection closed. Try reconnection.");
  SetState(StateType::Connecting);
  _tcpConnection = std::make_unique<TcpConnection>();
  _tcpConnection->Connect(ServerEndPoint);
}

// One packet a frame, so that whoever hears of the reconnection does so before the pushes that follow it.
void Communicator::UpdateHandshake() {
  if (_state == StateType::Connecting && _tcpConnection->State() == TcpState::Connected) return OnConnection();

  // A packet that the current step does not expect is taken and dropped.
  if (const auto packet = _tcpConnection->Receive(); packet && packet->Type == PacketType::Simple) {
    if (_state == StateType::WaitingForFirst) return OnFirstMessage(packet->Message);
    if (const auto* answer = packet->Message.As<PcBindSession>()) return OnSessionBound(*answer);
  }
  // Every change of state restarts this clock, so connecting, the first message and the binding
  // have a minute each.
  if (Now() - _stateStartTime >= kIdleEchoTimeout) {
    kLog.Info("No answer while {}. Close connection.", EnumName(_state));
    UnlinkConnection();
  }
}

void Communicator::OnConnection() {
  SetState(StateType::WaitingForFirst);
  // An echo still open from the old line would otherwise count against the new one, and
  // `KeepAlive` could close it at once.
  _idleEchoSendTime.reset();
}

// Without a token there is no session to return to, so the close is final. With one, the next try
// waits for the cool time, which keeps a server that refuses at once from being asked every frame.
void Communicator::OnClose() {
  _tcpConnection = nullptr;
  _requests.OnConnectionLost();
  if (SessionToken == 0) {
    MarkStopped(StopReasonType::ConnectClosed);
  } else {
    SetState(StateType::Offline);
    if (!_offlineStartTime) _offlineStartTime = Now();
    _connectCoolTime = Now() + kConnectCoolTime;
  }
  // The flag is cleared as it is read, so each usable line reports its loss once, also when a stop
  // closed it.
  if (std::exchange(_connected, false)) RunGuarded("OnDisconnected", OnDisconnected);
}

void Communicator::OnFirstMessage(const AnyMessage& message) {
  const auto refuse = [this](std::string_view problem, StopReasonType reason) {
    kLog.Info("PcFirst {}.", problem);
    Stop(reason);
  };
  const auto* first = message.As<PcFirst>();
  if (!first) return refuse("missing", StopReasonType::Mismatched);
  // Kept before the checks, so it can be read after a refusal as well.
  FirstMessage = *first;
  if (!IsOurService(*first)) return refuse("mismatched", StopReasonType::Mismatched);
  if (!AcceptsOurVersion(*first)) return refuse("invalid version", StopReasonType::InvalidVersion);

  // The keys have to be set before anything is sent on this line, including the binding request
  // below. The second key is for sending, the first for receiving.
  _tcpConnection->PacketSerializer.SetSerializeWrapKey(first->WrapKey2);
  _tcpConnection->PacketSerializer.SetDeserializeWrapKey(first->WrapKey1);
  Clock::UpdateSyncData(first->ClockSyncData);

  if (SessionToken == 0) {
    kLog.Debug("Connected");
    return OnSessionReady();
  }
  kLog.Debug("Try binding session");
  SetState(StateType::WaitingForSessionBind);
  // Sent directly, because `Post` would queue it until the session is ready, which waits for this
  // very answer.
  _tcpConnection->SendPacket({.Message = PqBindSession{SessionToken, G::GameContext().RoomToken}});
}

void Communicator::OnSessionBound(const PcBindSession& answer) {
  if (int(answer.ResultCode) < 0) {
    kLog.Debug("PrBindSession Fail");
    UnlinkConnection();
    // A refused session is not tried again. `Stop` would not carry the result code, hence the two
    // separate calls.
    return MarkStopped(StopReasonType::Expired, int(answer.ResultCode));
  }
  kLog.Debug("PcBindSession Ok");
  // Comes first, so that listeners to the two events below find the session connected and the
  // queued packets already on their way.
  OnSessionReady();
  if (!answer.DynDataDigests.empty()) {
    RunGuarded("PcBindSession", [&] { G::EventSystem().Trigger(DynDataDigestsReceivedEvent{answer.DynDataDigests}); });
  }
  RunGuarded("OnReconnected", OnReconnected);
}

// Only here is the line back. A server that takes each connection and lets it go before the session is bound, as one
// whose game service is down behind a front that still answers does, has to count as one long drop: otherwise every try
// would report a new drop, and the battle's wait for the line and the five minutes of tries would start again each
// time.
void Communicator::OnSessionReady() {
  // Has to precede the loop below, or `Post` would put the packets back into the queue.
  SetState(StateType::Connected);
  _offlineStartTime.reset();
  _connected = true;
  for (Packet& packet : std::exchange(_unsent, {})) Post(std::move(packet));
}

// A kick does not end the batch: what came with it is still dispatched.
void Communicator::UpdateConnected() {
  while (auto packet = _tcpConnection->Receive()) {
    if (packet->Type == PacketType::Simple) {
      RunGuarded(packet->Message.Name(), [&] { OnPush(packet->Message); });
    } else if (packet->Type == PacketType::Reply) {
      _requests.OnReply(std::move(*packet));
    }
  }
  // Checked again, since a handler or a kick may have stopped the session during the loop.
  if (IsConnected()) KeepAlive();
}

void Communicator::OnPush(const AnyMessage& message) {
  if (!message) return kLog.Warn("SimplePacket has no message");
  if (const auto* echo = message.As<PcIdleEcho>()) {
    // A positive number asks for an echo and is answered with its negative, 1 with -1. Zero or
    // less is the answer to our own echo, and must not be answered in turn.
    if (echo->Data <= 0) return _idleEchoSendTime.reset();
    _tcpConnection->SendPacket({.Message = PcIdleEcho{-echo->Data}});
  } else if (const auto* kick = message.As<PcKickClient>()) {
    kLog.Info("KickClient received. {0}", EnumName(kick->Reason));
    MarkStopped(StopReasonType::Kicked, int(kick->Reason));
  } else if (const auto found = SimplePacketHandlerMap.find(message.Type()); found != SimplePacketHandlerMap.end()) {
    // A copy, since the handler may replace itself.
    if (const auto handler = found->second) handler(message);
  } else if (_isHoldingPushes && _heldPushes.size() < kMaxHeldPushes) {
    _heldPushes.push_back(message);
  } else {
    kLog.Warn("SimplePacket arrived but no handler: {0}", message.Name());
  }
}

void Communicator::ReleasePushes() {
  const auto keepAlive = weak_from_this().lock();
  // Cleared before the dispatch, so that a push which still has no handler is logged and not held
  // again.
  _isHoldingPushes = false;
  for (const AnyMessage& message : std::exchange(_heldPushes, {})) RunGuarded(message.Name(), [&] { OnPush(message); });
}

// Silence on the line is met with an echo, and silence after that with a close: last data at
// 12:00, echo at 12:01, closed at 12:02. Other traffic does not settle an open echo, only its
// answer does.
void Communicator::KeepAlive() {
  const DateTime now = Now();
  if (_idleEchoSendTime) {
    if (now - *_idleEchoSendTime < kIdleEchoTimeout) return;
    kLog.Debug("Echo timeout. Close connection.");
    UnlinkConnection();
  } else if (now - _tcpConnection->LastReceiveTime().value_or(now) >= kIdleEchoTimeout) {
    _tcpConnection->SendPacket({.Message = PcIdleEcho{1}});
    _idleEchoSendTime = now;
  }
}

void Communicator::SendRequest(CallPtr call) {
  if (IsStopped()) return call->Fail();
  _requests.Add(std::move(call), Now());
  // Lets the request go out now if it can, and not only in the next frame.
  UpdateRequests();
}

void Communicator::UpdateRequests() {
  if (IsConnected()) {
    // At most one packet a call. It goes before the timeout check, so a request that can leave now
    // gets its chance first.
    if (const auto packet = _requests.TakePacketToSend()) _tcpConnection->SendPacket(*packet);
  }
  if (const auto since = _requests.WaitingSince(); since && Now() - *since > kSendRequestTimeout) {
    Stop(StopReasonType::ConnectTimeout);
  }
}

void Communicator::SendSimple(AnyMessage message) {
  if (!message) throw std::invalid_argument("Message is null!");
  kLog.Debug("SendSimple: {}", message.Type()->FullName());
  Post({.Message = std::move(message)});
}

void Communicator::SendToRoom(AnyMessage message) {
  if (!message) throw std::invalid_argument("Message is null!");
  // The outer message is an empty envelope; the payload travels as its additional message.
  Post({.Message = PcSendToRoom{}, .AdditionalMessages = {std::move(message)}});
}

void Communicator::DropUnsentRoomMessages() {
  // Other unsent messages stay queued for the next session.
  std::erase_if(_unsent, [](const Packet& packet) { return packet.Message.As<PcSendToRoom>(); });
}

void Communicator::Post(Packet packet) {
  if (IsConnected()) {
    _tcpConnection->SendPacket(packet);
  } else if (!IsStopped()) {
    // Covers the handshake as well as the time offline. After a stop the packet is dropped without
    // notice.
    _unsent.push_back(std::move(packet));
  }
}

}  // namespace velmor
