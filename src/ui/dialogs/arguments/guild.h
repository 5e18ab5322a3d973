// What the guild's dialogs are opened with.
#pragma once

#include <vector>

#include "model/digests.h"

namespace velmor {

struct GuildDetailDialogArgument {
  int GuildId = 0;
  std::vector<GuildMemberDigest> GuildMembers;
};

struct GuildSettingDialogArgument {
  GuildDigestData GuildDigestData;
};

}  // namespace velmor
