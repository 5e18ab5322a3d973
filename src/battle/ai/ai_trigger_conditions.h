#pragma once

#include "battle/ai/ai_argument.h"

namespace velmor {

// Whether one condition of a bot's script holds now, in the state `state`. `triggeredCount` is how often this bot has
// started that script.
bool CheckAiTriggerCondition(const AiArgument& ai, AiStateType state, const AiTriggerCondition& condition,
                             int triggeredCount);

}  // namespace velmor
