// The one way by which a request reaches the server. It shows that a request is out, and applies the user changes that
// come with the reply before the caller sees it. Screens use the request families instead, which are built on this.
//
//   const CallPtr call = G::ChannelSend(PqGetRoomState{});
//   co_await call;
//   if (const auto* state = call->As<PrGetRoomState>()) Use(*state);
#pragma once

#include <vector>

#include "core/ref.h"
#include "core/service.h"
#include "net/transport/call.h"

namespace velmor {

// What the screen shows while the request is out.
enum class SendingAction { None, Calling, Curtain };

class RequestChannel : public Referable {
 public:
  RequestChannel() = default;
  RequestChannel(const RequestChannel&) = delete;
  RequestChannel& operator=(const RequestChannel&) = delete;
  ~RequestChannel();

  // Without a connected session the call has failed already, with `ClientSendFail`, and nothing is shown.
  CallPtr ChannelSend(AnyMessage message, SendingAction sendingAction);
  bool IsChannelBusy() const { return !_callQueue.empty(); }

 private:
  void OnCompleted(const Call* call, SendingAction sendingAction);

  std::vector<CallPtr> _callQueue;
};

namespace G {

inline CallPtr ChannelSend(AnyMessage message, SendingAction sendingAction = SendingAction::Calling) {
  return Installed<RequestChannel>::Get().ChannelSend(std::move(message), sendingAction);
}
inline bool IsChannelBusy() { return Installed<RequestChannel>::Get().IsChannelBusy(); }
// The session is still on, and waits on its server: for its line, or for the reply to a request.
bool IsAwaitingServer();
// A one-way message. Does nothing when there is no session.
void SendSimpleAndForget(AnyMessage message);

}  // namespace G
}  // namespace velmor
