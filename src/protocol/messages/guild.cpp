#include "protocol/messages/guild.h"

namespace velmor {

VELMOR_FIELDS(PcApplyGuildContext, GuildContext);
VELMOR_FIELDS(PcGuildContextChange, GuildContextChange);
VELMOR_FIELDS(PqCreateGuild, Name, IconIndex, Desc, Notice, JoinType, LimitTier, Locale);
VELMOR_FIELDS(PqSetGuildSetting, Desc, Notice, IconIndex, JoinType, LimitTier, Locale);
VELMOR_FIELDS(PqSetGuildIcon, Icon);
VELMOR_FIELDS(PrSearchGuild, GuildList);
VELMOR_FIELDS(PqSearchGuild, Name, IsJoinable, LimitTier, Rating, Locale);
VELMOR_FIELDS(PrGetGuildDigests, GuildList);
VELMOR_FIELDS(PqGetGuildDigests, GuildIdList);
VELMOR_FIELDS(PrGetGuildMembers, GuildMembers);
VELMOR_FIELDS(PqGetGuildMembers, GuildId);
VELMOR_FIELDS(PrGetRankGuilds, RankGuildIds);
VELMOR_FIELDS(PqGetRankGuilds);
VELMOR_FIELDS(PrJoinGuildOpen, UserJoinRequest);
VELMOR_FIELDS(PqJoinGuildOpen, GuildId, UserId);
VELMOR_FIELDS(PqJoinGuildRequest, GuildId, Message);
VELMOR_FIELDS(PqConfirmJoinGuildRequest, Uid, Ok);
VELMOR_FIELDS(PqLeaveGuild);
VELMOR_FIELDS(PqSetGuildMemberGrade, Gid, Uid, Grade);
VELMOR_FIELDS(PqKickGuildMember, Uid);
VELMOR_FIELDS(PcGuildMemberKick, Uid);
VELMOR_FIELDS(PcGuildKickout);
VELMOR_FIELDS(PqRequestDonation, GuildId, RequestUid, CardId);
VELMOR_FIELDS(PqDonateCard, GuildId, RequestUid, CardId, DonationCount, ReqeustTime);
VELMOR_FIELDS(PrGainDonationCard, CardId, Count);
VELMOR_FIELDS(PqGainDonationCard);
VELMOR_FIELDS(PrGetGuildDonationRequest, DonationRequest);
VELMOR_FIELDS(GuildDonationResponse, RequestUid, CardId);

}  // namespace velmor
