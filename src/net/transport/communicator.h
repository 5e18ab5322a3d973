// The session with the game server. It connects, shakes hands, keeps an idle line alive, and once it has a session
// token gets back in after a lost connection. Pushes go to the handler of their class; requests normally come through
// `G::ChannelSend`. Each login makes a new one, and `Update` has to run every frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/events/signal.h"
#include "net/transport/end_point.h"
#include "net/transport/request_queue.h"
#include "protocol/messages/session.h"

namespace velmor {

class TcpConnection;

// On the event bus: the session is back, and this is the server's data as it stands now.
struct DynDataDigestsReceivedEvent {
  std::vector<DynDataDigest> DynDataDigests;
};

class Communicator : public std::enable_shared_from_this<Communicator> {
 public:
  VELMOR_NESTED_ENUM(StateType, int, None, Offline, Connecting, WaitingForFirst, WaitingForSessionBind, Connected,
                     Stopped = 7);
  VELMOR_NESTED_ENUM(StopReasonType, int, None, Explicit, ConnectClosed, ConnectTimeout, InGameConnectionTimeout,
                     Expired, Kicked, Mismatched, InvalidVersion);

  static constexpr TimeSpan kConnectTimeout = TimeSpan::FromMinutes(5);
  static constexpr TimeSpan kIdleEchoTimeout = TimeSpan::FromMinutes(1);
  static constexpr TimeSpan kSendRequestTimeout = TimeSpan::FromSeconds(20);
  static constexpr TimeSpan kConnectCoolTime = TimeSpan::FromSeconds(1);

  explicit Communicator(IPEndPoint serverEndPoint);
  ~Communicator();

  IPEndPoint ServerEndPoint;
  // From the login's reply. Without one, a lost connection ends the session.
  int64_t SessionToken = 0;
  PcFirst FirstMessage;
  std::map<const RecordType*, std::function<void(const AnyMessage&)>> SimplePacketHandlerMap;
  // The line of a usable session has gone; a connection that closes before the session is bound again is no news.
  Signal<> OnDisconnected;
  // The session is bound again on a new line.
  Signal<> OnReconnected;

  StateType State() const { return _state; }
  bool IsConnected() const { return _state == StateType::Connected; }
  bool IsStopped() const { return _state == StateType::Stopped; }
  StopReasonType StopReason() const { return _stopReason; }
  // The `KickedReason` of a kick, or the `ResultCode` with which the server refused to take the session back.
  int StateRefValue() const { return _stateRefValue; }

  // `handler` takes a `const Message&`, and replaces the one before it.
  template <RecordClass Message, class Handler>
  void SetHandler(Handler handler) {
    SimplePacketHandlerMap[&Message::kRecordType] = [handler](const AnyMessage& message) {
      handler(*message.As<Message>());
    };
  }

  // For the time between the login's reply and the registration of the handlers: pushes that have none are kept, and
  // dispatched in their order on release.
  void HoldPushes() { _isHoldingPushes = true; }
  void ReleasePushes();

  void Start();
  // Final: the first reason stays, and every request that is still open fails.
  void Stop(StopReasonType reason);
  void Update();

  // Drops a line that may have died unnoticed, so that the session is bound again on a new one.
  void RequestCheckLiveness();
  void UnlinkConnection();

  // A request that stays off the wire for `kSendRequestTimeout` fails and stops the session.
  void SendRequest(CallPtr call);
  // These go out at once, or as soon as the session is back. Nothing confirms them and they are not sent twice.
  void SendSimple(AnyMessage message);
  void SendToRoom(AnyMessage message);
  // For a battle that is left while the line is down.
  void DropUnsentRoomMessages();

 private:
  void SetState(StateType state);
  void MarkStopped(StopReasonType reason, int refValue = 0);
  void UpdateOffline();
  void UpdateHandshake();
  void UpdateConnected();
  void UpdateRequests();
  void OnConnection();
  void OnClose();
  void OnFirstMessage(const AnyMessage& message);
  void OnSessionBound(const PcBindSession& answer);
  void OnSessionReady();
  void OnPush(const AnyMessage& message);
  void KeepAlive();
  void Post(Packet packet);

  StateType _state = StateType::None;
  StopReasonType _stopReason = StopReasonType::None;
  int _stateRefValue = 0;
  DateTime _stateStartTime;
  std::optional<DateTime> _offlineStartTime;
  DateTime _connectCoolTime;
  std::optional<DateTime> _idleEchoSendTime;

  std::unique_ptr<TcpConnection> _tcpConnection;
  // The session has been usable on the current connection, so that its close is a drop.
  bool _connected = false;
  RequestQueue _requests;
  std::vector<Packet> _unsent;
  bool _isHoldingPushes = false;
  std::vector<AnyMessage> _heldPushes;
};

}  // namespace velmor
