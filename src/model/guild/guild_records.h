#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/model_namespace.h"
#include "model/digests.h"

// The members of a guild, and what they and its applicants have asked for.
namespace velmor {

struct GuildMember {
  int Uid = 0;
  int16_t Grade = 0;
  int16_t WeeklyDonationScore = 0;
  VELMOR_RECORD(GuildMember);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  GuildMemberDigest ToDigest() const { return {Uid, Grade, WeeklyDonationScore}; }
};

// An application as the guild sees it.
struct GuildJoinRequest {
  int Uid = 0;
  DateTime RequestTime;
  std::optional<std::string> RequestMessage;
  VELMOR_RECORD(GuildJoinRequest);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;
};

// An application as the applicant sees it.
struct GuildUserJoinRequest {
  int GuildId = 0;
  DateTime RequestTime;
  std::optional<std::string> RequestMessage;
  VELMOR_RECORD(GuildUserJoinRequest);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;
};

struct GuildDonationRequest {
  int RequestUid = 0;
  int CardId = 0;
  DateTime RequestTime;
  int MaxCount = 0;
  // How many more cards it can receive.
  int AcceptableCount = 0;
  VELMOR_RECORD(GuildDonationRequest);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;
};

struct GuildFriendlyBattleRequest {
  int GuildId = 0;
  int RequestUid = 0;
  DateTime RequestTime;
  std::optional<std::string> Message;
  int64_t RoomToken = 0;
  std::optional<std::string> ServiceAddr;
  VELMOR_RECORD(GuildFriendlyBattleRequest);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;
};

}  // namespace velmor
