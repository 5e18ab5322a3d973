// Asking for a battle. Success only means that the server is looking; the battle itself is announced by
// `PrepareGameReceivedEvent`. The commands of a running battle go through its `CommandSender`.
#pragma once

#include <string>

#include "data/enums/battle.h"
#include "net/requests/operation.h"

namespace velmor::RoomTaskProcessor {

Operation<> ProcessRequestMatch(GameModeType gameMode, int modeExtraValue);
Operation<> ProcessRequestFriendlyBattle(int guildId, int uid, std::string message, GameModeType gameMode,
                                         int modeExtraValue);
Operation<> ProcessCancelMatch();
// Fails quietly.
Operation<> ProcessJoinRoomByToken(int64_t roomToken, bool isDevUser);

// Makes the current communicator pass on the room's pushes. Every login calls it.
void RegistPacketHandler();

}  // namespace velmor::RoomTaskProcessor
