#pragma once

#include <cstdint>

#include "core/records/enum_table.h"

// How a guild admits members and how it ranks them. The spellings are the server's and the string tables'.
namespace velmor {

// With `None` anybody may join.
VELMOR_ENUM(GuildJoinType, uint8_t, None, Request, Closed);

VELMOR_ENUM(GuildMemberGrade, int16_t, None, Member, Elder, CoLeder, Leader);

}  // namespace velmor
