// The text of the chat message that shares a replay: who fought, and where the file is to be had.
#pragma once

#include <optional>
#include <string>

#include "protocol/room/battle_records.h"

namespace velmor {

struct BattleRecordDigest {
  std::string MyName;
  std::string MyGuildName;
  int MyIconId = 0;
  // The locale's name, which is also its flag's.
  std::string MyLocaleCode;
  std::string MyScore;
  std::string EnemyName;
  std::string EnemyGuildName;
  int EnemyIconId = 0;
  std::string EnemyLocaleCode;
  std::string EnemyScore;
  // "yyyyMMdd/name", below the server's folder of replays.
  std::string ReplayUrl;
  VELMOR_RECORD(BattleRecordDigest);

  static BattleRecordDigest Of(const BattleRecord& record, int myUid, std::string replayUrl);
  // Nothing for a text that is no such message.
  static std::optional<BattleRecordDigest> Parse(std::string_view message);
  // Always with every member.
  std::string ToText() const;
};

}  // namespace velmor
