#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/locale_code.h"
#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/enums/guild.h"
#include "model/digests.h"
#include "model/guild/guild_records.h"

// Finding, joining and running a guild, and donating cards in it.
namespace velmor {

struct PcApplyGuildContext {
  std::optional<Bytes> GuildContext;
  VELMOR_RECORD(PcApplyGuildContext);
};

struct PcGuildContextChange {
  std::optional<Bytes> GuildContextChange;
  VELMOR_RECORD(PcGuildContextChange);
};

struct PqCreateGuild {
  std::optional<std::string> Name;
  int IconIndex = 0;
  std::optional<std::string> Desc;
  std::optional<std::string> Notice;
  GuildJoinType JoinType{};
  uint8_t LimitTier = 0;
  LocaleCode Locale{};
  VELMOR_RECORD(PqCreateGuild);
};

// Here the join type and the locale travel as plain numbers.
struct PqSetGuildSetting {
  std::optional<std::string> Desc;
  std::optional<std::string> Notice;
  int IconIndex = 0;
  uint8_t JoinType = 0;
  uint8_t LimitTier = 0;
  int16_t Locale = 0;
  VELMOR_RECORD(PqSetGuildSetting);
};

struct PqSetGuildIcon {
  int16_t Icon = 0;
  VELMOR_RECORD(PqSetGuildIcon);
};

struct PrSearchGuild {
  std::vector<GuildDigestData> GuildList;
  VELMOR_RECORD(PrSearchGuild);
};

struct PqSearchGuild {
  using Reply = PrSearchGuild;
  std::optional<std::string> Name;
  bool IsJoinable = false;
  uint8_t LimitTier = 0;
  int Rating = 0;
  LocaleCode Locale{};
  VELMOR_RECORD(PqSearchGuild);
};

struct PrGetGuildDigests {
  std::vector<GuildDigestData> GuildList;
  VELMOR_RECORD(PrGetGuildDigests);
};

struct PqGetGuildDigests {
  using Reply = PrGetGuildDigests;
  std::vector<int> GuildIdList;
  VELMOR_RECORD(PqGetGuildDigests);
};

struct PrGetGuildMembers {
  std::vector<GuildMemberDigest> GuildMembers;
  VELMOR_RECORD(PrGetGuildMembers);
};

struct PqGetGuildMembers {
  using Reply = PrGetGuildMembers;
  int GuildId = 0;
  VELMOR_RECORD(PqGetGuildMembers);
};

struct PrGetRankGuilds {
  std::vector<int> RankGuildIds;
  VELMOR_RECORD(PrGetRankGuilds);
};

struct PqGetRankGuilds {
  using Reply = PrGetRankGuilds;
  VELMOR_RECORD(PqGetRankGuilds);
};

struct PrJoinGuildOpen {
  std::optional<GuildUserJoinRequest> UserJoinRequest;
  VELMOR_RECORD(PrJoinGuildOpen);
};

struct PqJoinGuildOpen {
  using Reply = PrJoinGuildOpen;
  int GuildId = 0;
  int UserId = 0;
  VELMOR_RECORD(PqJoinGuildOpen);
};

struct PqJoinGuildRequest {
  int GuildId = 0;
  std::optional<std::string> Message;
  VELMOR_RECORD(PqJoinGuildRequest);
};

struct PqConfirmJoinGuildRequest {
  int Uid = 0;
  bool Ok = false;
  VELMOR_RECORD(PqConfirmJoinGuildRequest);
};

struct PqLeaveGuild {
  VELMOR_RECORD(PqLeaveGuild);
};

struct PqSetGuildMemberGrade {
  int Gid = 0;
  int Uid = 0;
  int16_t Grade = 0;
  VELMOR_RECORD(PqSetGuildMemberGrade);
};

struct PqKickGuildMember {
  int Uid = 0;
  VELMOR_RECORD(PqKickGuildMember);
};

struct PcGuildMemberKick {
  int Uid = 0;
  VELMOR_RECORD(PcGuildMemberKick);
};

// The player has been removed from the guild.
struct PcGuildKickout {
  VELMOR_RECORD(PcGuildKickout);
};

struct PqRequestDonation {
  int GuildId = 0;
  int RequestUid = 0;
  int CardId = 0;
  VELMOR_RECORD(PqRequestDonation);
};

struct PqDonateCard {
  int GuildId = 0;
  int RequestUid = 0;
  int CardId = 0;
  int DonationCount = 0;
  // Names the request that is being answered.
  DateTime ReqeustTime;
  VELMOR_RECORD(PqDonateCard);
};

struct PrGainDonationCard {
  int CardId = 0;
  int Count = 0;
  VELMOR_RECORD(PrGainDonationCard);
};

struct PqGainDonationCard {
  using Reply = PrGainDonationCard;
  VELMOR_RECORD(PqGainDonationCard);
};

struct PrGetGuildDonationRequest {
  std::vector<GuildDonationRequest> DonationRequest;
  VELMOR_RECORD(PrGetGuildDonationRequest);
};

struct GuildDonationResponse {
  int RequestUid = 0;
  int CardId = 0;
  VELMOR_RECORD(GuildDonationResponse);
};

}  // namespace velmor
