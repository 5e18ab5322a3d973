// Posts the replay of one of the player's battles to their guild's chat.
#pragma once

#include "core/tasks/task.h"
#include "protocol/room/battle_records.h"

namespace velmor {

// Asks the server where the file goes, uploads it and sends the chat message. Every failure shows a toast.
ValueTask<bool> ProcessShareReplayData(BattleRecord record);

}  // namespace velmor
