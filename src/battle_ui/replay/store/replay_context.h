// Sets a recorded battle up again.
#pragma once

#include "battle/simulation/control/game_context.h"

namespace velmor {

// It is watched from the player's own side, or from the left when two others fought it.
GameContext MakeReplayContext(const BattleRecord& record);

// Whether its mode, its map, its teams and their cards all make sense to this client. The reason is logged.
bool CanBeReplayed(const BattleRecord& record);

}  // namespace velmor
