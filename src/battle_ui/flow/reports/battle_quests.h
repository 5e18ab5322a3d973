// What a finished training or versus battle does for the player's current quest.
#pragma once

#include "battle/simulation/control/game_context.h"

namespace velmor {

class BattleInfoCollector;

// Tells the server the new progress, if there is any. The quest itself changes with the reply.
void UpdateQuest(const GameContext& context, GameResult result, const BattleInfoCollector& collector);

}  // namespace velmor
