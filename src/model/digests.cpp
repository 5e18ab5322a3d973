/*
 * Names the fields of the four digest records, in the order in which the structs declare them. A
 * field added to a struct has to be named here too if the record is to include it.
 */
#include "model/digests.h"

namespace velmor {

VELMOR_FIELDS(UserDigestData, Uid, Name, Level, Exp, TierLevel, TierRating, HighestTierRating, Win, ChampionCount,
              SpellCount, RuneCount, GuildId, DonationCount, PlayerIconId, FacebookUserId, LocaleCode, Tag,
              LastLoginTime, LastLogoutTime);
VELMOR_FIELDS(UserMainTeamData, Uid, SummonerCardId, SummonerCardLevel, ChampionCardIds, ChampionCardLevels,
              SpellCardIds);
VELMOR_FIELDS(GuildDigestData, GuildId, LeaderUid, Name, Desc, Notice, IconIndex, MemberCount, Rating, JoinType,
              LimitTier, Locale, RegisterTime);
VELMOR_FIELDS(GuildMemberDigest, Uid, Grade, WeeklyDonationScore);

}  // namespace velmor
