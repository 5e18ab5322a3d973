#pragma once

#include <deque>
#include <optional>

#include "core/time/date_time.h"
#include "net/transport/call.h"

namespace velmor {

// The requests of one session, in the order in which they were made. Only the first is ever on the wire. It keeps its
// id when it has to be sent again, which is how the server knows not to run it twice.
class RequestQueue {
 public:
  void Add(CallPtr call, DateTime now);

  // The packet of the first request, unless it is out already.
  std::optional<Packet> TakePacketToSend();
  // Ignores a reply that does not answer the request that is out.
  void OnReply(Packet packet);
  void OnConnectionLost() { _isFirstSent = false; }

  // When the oldest request that is not on the wire was made.
  std::optional<DateTime> WaitingSince() const;
  void FailAll();

 private:
  struct Entry {
    CallPtr Call;
    int Id;
    DateTime FirstAttemptTime;
  };

  std::deque<Entry> _entries;
  bool _isFirstSent = false;
  int _lastRequestId = 0;
};

}  // namespace velmor
