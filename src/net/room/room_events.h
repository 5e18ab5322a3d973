// What the event bus hears about battle rooms, from the server or from the offline game.
#pragma once

#include <memory>

#include "protocol/messages/matching.h"
#include "protocol/room/room_messages.h"

namespace velmor {

// A match has been made. The listener installs `MakeGameContext(Message)` and loads the battle.
struct PrepareGameReceivedEvent {
  RcPrepareGame Message;
};

// For the replay of a battle that is being recorded; comes just before the event below.
struct GameResultRecordedEvent {
  std::shared_ptr<PcGameResult> Message;
};

struct GameResultReceivedEvent {
  PcGameResult Message;
};

// For the login tasks, which move the session to that service and join the room there.
struct JoinRoomInOtherGameServiceEvent {
  PcJoinRoomInOtherGameService Message;
};

// For measuring the ping: one of the player's own casts has just left for the server.
struct SpellCardSentEvent {
  const RbCastSpellCard& Message;
};

struct EnteringInPvpBattleRoomEvent {};
struct ExitPvpBattleRoomBeforeStartEvent {};
struct RoomExpiredEvent {};

}  // namespace velmor
