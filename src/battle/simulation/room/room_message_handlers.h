#pragma once

#include "protocol/room/room_messages.h"

namespace velmor {

class GameController;
struct GameContext;

// What a battle does with one class of room message, and when. Messages come from the other client and from replay
// files, so every handler checks what they name before it acts.
struct RoomMessageHandler {
  enum class When {
    Always,
    UntilFinishTrigger,
    // Until the finish trigger, and never after the battle has finished.
    WhileRunning,
  };

  When Guard;
  // Tells whether the message goes into the counts that are logged at the end of the battle.
  bool (*Execute)(GameController& battle, const RoomMessageBase& message);
};

// Null for the messages that a battle does not take: those for the server, and `RcPrepareGame`, which comes before it.
const RoomMessageHandler* FindRoomMessageHandler(const RoomMessageBase& message);

// The player `uid` has left the room for good, and this client becomes its master. Also for a battle that is still
// being set up.
void NoteUserReleased(GameContext& context, int uid);

}  // namespace velmor
