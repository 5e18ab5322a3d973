// The analytics events around a battle that is played online.
#pragma once

#include <string_view>

#include "battle/simulation/control/game_context.h"

namespace velmor {

struct PcGameResult;

namespace BattleAnalytics {

void SendBattleStart(const GameContext& context);
void SendBattleEnd(const GameContext& context, const PcGameResult& result, float playTime);

}  // namespace BattleAnalytics

namespace GameResultExtensions {

// Throws for `None`.
std::string_view ToShortString(GameResult result);

}  // namespace GameResultExtensions
}  // namespace velmor
