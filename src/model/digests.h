/*
 * Plain data for players, their main teams, guilds and guild members, with numbers starting at
 * zero and optional texts starting absent. Some of it is used beyond lookups: the guild context
 * keeps its own guild as a `GuildDigestData`, and its snapshot type derives from that struct, so a
 * field added there appears in both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/locale_code.h"
#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/enums/guild.h"

// What anybody may know of another player or of a guild.
namespace velmor {

struct UserDigestData {
  int Uid = 0;
  // Absent and empty are different values here, so check before reading the text.
  std::optional<std::string> Name;
  uint8_t Level = 0;
  int Exp = 0;
  uint8_t TierLevel = 0;
  int16_t TierRating = 0;
  int16_t HighestTierRating = 0;
  int Win = 0;
  int16_t ChampionCount = 0;
  int16_t SpellCount = 0;
  int16_t RuneCount = 0;
  int GuildId = 0;
  int DonationCount = 0;
  int PlayerIconId = 0;
  std::optional<std::string> FacebookUserId;
  // The type is qualified because the member has the same name and hides it inside the struct.
  velmor::LocaleCode LocaleCode{};
  std::optional<std::string> Tag;
  DateTime LastLoginTime;
  DateTime LastLogoutTime;
  VELMOR_RECORD(UserDigestData);
};

struct UserMainTeamData {
  int Uid = 0;
  int SummonerCardId = 0;
  uint8_t SummonerCardLevel = 0;
  std::vector<int> ChampionCardIds;
  // In the order of the ids, but there may be fewer.
  Bytes ChampionCardLevels;
  std::vector<int> SpellCardIds;
  VELMOR_RECORD(UserMainTeamData);
};

struct GuildDigestData {
  int GuildId = 0;
  int LeaderUid = 0;
  std::optional<std::string> Name;
  std::optional<std::string> Desc;
  std::optional<std::string> Notice;
  int IconIndex = 0;
  int MemberCount = 0;
  int Rating = 0;
  // A `GuildJoinType`, unchecked.
  uint8_t JoinType = 0;
  uint8_t LimitTier = 0;
  // A `LocaleCode`, unchecked.
  int16_t Locale = 0;
  DateTime RegisterTime;
  VELMOR_RECORD(GuildDigestData);
};

// `GuildMember::ToDigest` fills this by position, so the order of the three fields must stay as it
// is.
struct GuildMemberDigest {
  int Uid = 0;
  int16_t Grade = 0;
  int16_t WeeklyDonationScore = 0;
  VELMOR_RECORD(GuildMemberDigest);
};

}  // namespace velmor
