/*
 * Sends requests one at a time: the front entry goes out, stays queued until its reply arrives and
 * then makes room for the next. A lost connection merely clears the sent flag, so the same entry
 * is sent again under its old id. The flag is set only while there is an entry, which is why
 * OnReply may look at the front.
 */
#include "net/transport/request_queue.h"

namespace velmor {

void RequestQueue::Add(CallPtr call, DateTime now) { _entries.push_back({std::move(call), ++_lastRequestId, now}); }

std::optional<Packet> RequestQueue::TakePacketToSend() {
  // The order matters: an empty queue must return before the exchange sets the flag.
  if (_entries.empty() || std::exchange(_isFirstSent, true)) return std::nullopt;
  const Entry& first = _entries.front();
  return Packet{.Type = PacketType::Request, .RequestId = first.Id, .Message = first.Call->Message};
}

void RequestQueue::OnReply(Packet packet) {
  if (!_isFirstSent || packet.RequestId != _entries.front().Id) return;
  const CallPtr call = std::move(_entries.front().Call);
  // The queue is up to date before the call finishes, in case finishing it leads to a new request.
  _entries.pop_front();
  _isFirstSent = false;
  call->Finish({ResultCode(packet.ReplyCode), std::move(packet.Message), std::move(packet.AdditionalMessages)});
}

std::optional<DateTime> RequestQueue::WaitingSince() const {
  const size_t oldest = _isFirstSent ? 1 : 0;
  return oldest < _entries.size() ? std::optional(_entries[oldest].FirstAttemptTime) : std::nullopt;
}

void RequestQueue::FailAll() {
  _isFirstSent = false;
  // Empties the queue first, so a request added while these fail is kept.
  for (const Entry& entry : std::exchange(_entries, {})) entry.Call->Fail();
}

}  // namespace velmor
