/*
 * Hands each message to the communicator as a call and keeps that call queued until it completes.
 * A queue that is not empty is what makes the channel busy, and `G::IsAwaitingServer` reads it
 * too. On completion the call leaves the queue, the user changes that came with the reply are
 * applied, and then the calling sign or the curtain is taken down.
 */
#include "net/requests/request_channel.h"

#include "core/guard.h"
#include "core/log.h"
#include "net/requests/request_view.h"
#include "net/session/context_changes.h"
#include "net/session/session.h"
#include "protocol/messages/user.h"

namespace velmor {
namespace {

constexpr Logger kLog("Application");

RequestView& View() { return Installed<RequestView>::GetOrDefault(); }

}  // namespace

RequestChannel::~RequestChannel() {
  if (IsChannelBusy()) kLog.Warn("Channel is still busy!");
  for (const CallPtr& call : _callQueue) kLog.Warn("- Message: {}", call->Message.Name());
}

CallPtr RequestChannel::ChannelSend(AnyMessage message, SendingAction sendingAction) {
  const auto call = std::make_shared<Call>(std::move(message));
  if (!G::Comm() || !G::Comm()->IsConnected()) {
    call->Fail();
    return call;
  }
  _callQueue.push_back(call);
  if (sendingAction == SendingAction::Calling) View().ShowCalling();
  if (sendingAction == SendingAction::Curtain) View().ShowInvisibleCurtain();
  // Set before the call is sent, so that even one that ends at once leaves the queue. The callback
  // lives in the call, so it holds a plain pointer: a shared one would make the call own itself.
  call->Completed = WeakCallback(this, [this, call = call.get(), sendingAction] { OnCompleted(call, sendingAction); });
  G::Comm()->SendRequest(call);
  return call;
}

void RequestChannel::OnCompleted(const Call* call, SendingAction sendingAction) {
  std::erase_if(_callQueue, [call](const CallPtr& queued) { return queued.get() == call; });
  for (const AnyMessage& message : call->Reply.AdditionalMessages) {
    if (const auto* change = message.As<PcUserContextChange>()) {
      // Guarded one by one, so that a change that throws keeps neither the later ones from being
      // applied nor the calling sign from being hidden.
      RunGuarded("ApplyUserContextChange",
                 [&] { G::ApplyUserContextChange(change->UserContextChange, change->AnalyticsType); });
    }
  }
  if (sendingAction == SendingAction::Calling) View().HideCalling();
  if (sendingAction == SendingAction::Curtain) View().HideCurtain();
}

// A stopped session gives false even while calls are still queued.
bool G::IsAwaitingServer() {
  const Communicator* comm = Comm();
  return comm && !comm->IsStopped() && (!comm->IsConnected() || IsChannelBusy());
}

void G::SendSimpleAndForget(AnyMessage message) {
  if (Comm()) Comm()->SendSimple(std::move(message));
}

}  // namespace velmor
