#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/locale_code.h"
#include "core/time/date_time.h"
#include "data/enums/guild.h"
#include "model/digests.h"
#include "model/guild/guild_records.h"
#include "protocol/message_base.h"

// Finding, joining and running a guild, and donating cards in it.
namespace velmor {

struct PcApplyGuildContext {
  std::optional<Bytes> GuildContext;
  VELMOR_MESSAGE(PcApplyGuildContext);
};

struct PcGuildContextChange {
  std::optional<Bytes> GuildContextChange;
  VELMOR_MESSAGE(PcGuildContextChange);
};

struct PqCreateGuild {
  std::optional<std::string> Name;
  int IconIndex = 0;
  std::optional<std::string> Desc;
  std::optional<std::string> Notice;
  GuildJoinType JoinType{};
  uint8_t LimitTier = 0;
  LocaleCode Locale{};
  VELMOR_MESSAGE(PqCreateGuild);
};

// Here the join type and the locale travel as plain numbers.
struct PqSetGuildSetting {
  std::optional<std::string> Desc;
  std::optional<std::string> Notice;
  int IconIndex = 0;
  uint8_t JoinType = 0;
  uint8_t LimitTier = 0;
  int16_t Locale = 0;
  VELMOR_MESSAGE(PqSetGuildSetting);
};

struct PqSetGuildIcon {
  int16_t Icon = 0;
  VELMOR_MESSAGE(PqSetGuildIcon);
};

struct PrSearchGuild {
  std::vector<GuildDigestData> GuildList;
  VELMOR_MESSAGE(PrSearchGuild);
};

struct PqSearchGuild {
  using Reply = PrSearchGuild;
  std::optional<std::string> Name;
  bool IsJoinable = false;
  uint8_t LimitTier = 0;
  int Rating = 0;
  LocaleCode Locale{};
  VELMOR_MESSAGE(PqSearchGuild);
};

struct PrGetGuildDigests {
  std::vector<GuildDigestData> GuildList;
  VELMOR_MESSAGE(PrGetGuildDigests);
};

struct PqGetGuildDigests {
  using Reply = PrGetGuildDigests;
  std::vector<int> GuildIdList;
  VELMOR_MESSAGE(PqGetGuildDigests);
};

struct PrGetGuildMembers {
  std::vector<GuildMemberDigest> GuildMembers;
  VELMOR_MESSAGE(PrGetGuildMembers);
};

struct PqGetGuildMembers {
  using Reply = PrGetGuildMembers;
  int GuildId = 0;
  VELMOR_MESSAGE(PqGetGuildMembers);
};

struct PrGetRankGuilds {
  std::vector<int> RankGuildIds;
  VELMOR_MESSAGE(PrGetRankGuilds);
};

struct PqGetRankGuilds {
  using Reply = PrGetRankGuilds;
  VELMOR_MESSAGE(PqGetRankGuilds);
};

struct PrJoinGuildOpen {
  std::optional<GuildUserJoinRequest> UserJoinRequest;
  VELMOR_MESSAGE(PrJoinGuildOpen);
};

struct PqJoinGuildOpen {
  using Reply = PrJoinGuildOpen;
  int GuildId = 0;
  int UserId = 0;
  VELMOR_MESSAGE(PqJoinGuildOpen);
};

struct PqJoinGuildRequest {
  int GuildId = 0;
  std::optional<std::string> Message;
  VELMOR_MESSAGE(PqJoinGuildRequest);
};

struct PqConfirmJoinGuildRequest {
  int Uid = 0;
  bool Ok = false;
  VELMOR_MESSAGE(PqConfirmJoinGuildRequest);
};

struct PqLeaveGuild {
  VELMOR_MESSAGE(PqLeaveGuild);
};

struct PqSetGuildMemberGrade {
  int Gid = 0;
  int Uid = 0;
  int16_t Grade = 0;
  VELMOR_MESSAGE(PqSetGuildMemberGrade);
};

struct PqKickGuildMember {
  int Uid = 0;
  VELMOR_MESSAGE(PqKickGuildMember);
};

struct PcGuildMemberKick {
  int Uid = 0;
  VELMOR_MESSAGE(PcGuildMemberKick);
};

// The player has been removed from the guild.
struct PcGuildKickout {
  VELMOR_MESSAGE(PcGuildKickout);
};

struct PqRequestDonation {
  int GuildId = 0;
  int RequestUid = 0;
  int CardId = 0;
  VELMOR_MESSAGE(PqRequestDonation);
};

struct PqDonateCard {
  int GuildId = 0;
  int RequestUid = 0;
  int CardId = 0;
  int DonationCount = 0;
  // Names the request that is being answered.
  DateTime ReqeustTime;
  VELMOR_MESSAGE(PqDonateCard);
};

struct PrGainDonationCard {
  int CardId = 0;
  int Count = 0;
  VELMOR_MESSAGE(PrGainDonationCard);
};

struct PqGainDonationCard {
  using Reply = PrGainDonationCard;
  VELMOR_MESSAGE(PqGainDonationCard);
};

struct PrGetGuildDonationRequest {
  std::vector<GuildDonationRequest> DonationRequest;
  VELMOR_MESSAGE(PrGetGuildDonationRequest);
};

struct GuildDonationResponse {
  int RequestUid = 0;
  int CardId = 0;
  VELMOR_RECORD(GuildDonationResponse);
};

}  // namespace velmor
