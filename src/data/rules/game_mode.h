#pragma once

#include <string_view>

#include "data/enums/battle.h"

// What differs from one kind of battle to the next. Ask here instead of listing modes at the place of use.
namespace velmor {

// How many players a room of this mode waits for; -1 for modes that have no rooms.
int GetRequiredUserCount(GameModeType mode);

// The battle enters the list of past battles and its messages are kept for a replay.
bool IsBattleRecordingType(GameModeType mode);

bool IsUseEmotionType(GameModeType mode);

// The opponent is the computer. The tutorial counts too.
bool IsCampaignOrTrainingGame(GameModeType mode);

// Hit points change at once instead of through a message.
bool IsDoNotSyncUpdateHp(GameModeType mode);

// Throws for a mode that cannot be played.
std::string_view GetGameSceneName(GameModeType mode);

}  // namespace velmor
