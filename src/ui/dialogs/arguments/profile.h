// What the dialogs about a player and about a quest are opened with.
#pragma once

#include <optional>

#include "model/digests.h"

namespace velmor {

struct ProfileDialogArgument {
  int Uid = 0;
  // For a bot or a developer's account, about which the server is not asked.
  std::optional<UserDigestData> BotUserDigestData;
  std::optional<UserMainTeamData> BotTeamData;
};

struct QuestDialogArgument {
  int QuestId = 0;
};

}  // namespace velmor
