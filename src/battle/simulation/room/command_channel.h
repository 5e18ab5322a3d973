#pragma once

#include "protocol/room/room_messages.h"

namespace velmor {

class GameController;

// A battle's line to its room. A sender never runs its own command: the channel has to bring every `Rb` message back to
// `battle.Messages.AddMessage`, as it brings the other client's, with an id filled in for a spawned unit.
class CommandChannel {
 public:
  virtual ~CommandChannel() = default;

  // From the end of the battle's set-up until its destruction. Online this is also the time to pass on the connection's
  // `OnConnectionClosed` and `OnReconnected`, and a pause notice that came while the battle was loading.
  virtual void Attach(GameController& battle) = 0;
  virtual void Detach() = 0;

  virtual void Send(RoomMessagePtr message) = 0;
  // With nobody to keep in step, hit points change at once instead of through a message.
  virtual bool IsOffline() const = 0;
  // The local player did not get back in time: stop the connection.
  virtual void OnInGameConnectionTimeout() {}
};

}  // namespace velmor
