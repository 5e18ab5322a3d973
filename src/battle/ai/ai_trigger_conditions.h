#pragma once

#include "battle/ai/ai_argument.h"

namespace velmor {

class BattleChampionCard;

// Whether one condition of a bot's script holds now, in the state `state`. `triggeredCount` is how often this bot has
// started that script.
bool CheckAiTriggerCondition(const AiArgument& ai, AiStateType state, const AiTriggerCondition& condition,
                             int triggeredCount);

// The first of the side's champion cards of that champion whose active skill is ready to fire; null without one.
BattleChampionCard* FindActiveSkillReadyCard(TeamHandler& team, int championId);

}  // namespace velmor
