// A battle's room may lie on another game service than the one the player is connected to. The session then moves there
// first, with the account it already has.
#pragma once

#include <cstdint>

#include "core/tasks/task.h"

namespace velmor {

// Around a move. Whoever listens to the communicator, like the matching dialog, lets go of the old one and takes up
// the new. The second does not come when the move fails.
struct GameServiceLeavingEvent {};
struct GameServiceEnteredEvent {};

namespace LoginTaskProcessor {

// Start it on `G::AppTasks()`. A move that fails ends in `ShowRestartMessage`; a room that refuses raises
// `ExitPvpBattleRoomBeforeStartEvent`.
ValueTask<bool> ProcessJoinRoomInOtherGameService(int serviceId, int64_t roomToken, bool isDevUser);

// Connects to the current game service again and logs in again.
ValueTask<bool> ProcessReconnect();

// Closing the box logs out and returns to the login scene.
void ShowRestartMessage();

}  // namespace LoginTaskProcessor
}  // namespace velmor
