// What the guild's dialogs are opened with.
#pragma once

#include <vector>

#include "model/digests.h"

namespace velmor {

struct GuildDetailDialogArgument {
  int GuildId = 0;
  std::vector<GuildMemberDigest> GuildMembers;
};

// The player's own guild, as `GuildExtensions::GetGuildDigest` gives it.
struct GuildSettingDialogArgument {
  GuildDigestData GuildDigestData;
};

}  // namespace velmor
