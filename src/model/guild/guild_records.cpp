/*
 * Names the fields of the five guild records, in the order of their declarations, for the guild
 * member and the several kinds of request.
 */
#include "model/guild/guild_records.h"

namespace velmor {

VELMOR_FIELDS(GuildMember, Uid, Grade, WeeklyDonationScore);
VELMOR_FIELDS(GuildJoinRequest, Uid, RequestTime, RequestMessage);
VELMOR_FIELDS(GuildUserJoinRequest, GuildId, RequestTime, RequestMessage);
VELMOR_FIELDS(GuildDonationRequest, RequestUid, CardId, RequestTime, MaxCount, AcceptableCount);
VELMOR_FIELDS(GuildFriendlyBattleRequest, GuildId, RequestUid, RequestTime, Message, RoomToken, ServiceAddr);

}  // namespace velmor
