// What the settings tell the screens that follow them.
#pragma once

namespace velmor {

// The player turned the guild chat's filter on or off; `G::Config().ChatFilter` has the new value.
struct GuildChatFilterValueChangeEvent {};

}  // namespace velmor
