#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/locale_code.h"
#include "core/records/ordered_map.h"
#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/enums/battle.h"

// A finished battle as the battle log keeps it, with its two sides as they entered it. The wire carries these, and the
// rules name a replay's file after one.
namespace velmor {

struct ChampionCardInfo {
  int TableId = 0;
  uint8_t Level = 0;
  VELMOR_RECORD(ChampionCardInfo);
};

// A side's summoner card, and the ids that the units of its base will have.
struct SummonerCardInfo {
  int TableId = 0;
  uint8_t Level = 0;
  int TeamObjId = 0;
  int SummonerObjId = 0;
  std::vector<int> GuardTowerObjIds;
  VELMOR_RECORD(SummonerCardInfo);
};

// One side as it enters a battle.
struct PlayerTeamData {
  // The player's uid. A bot's is below 1.
  int Id = 0;
  TeamSide Side{};
  // Which of the map's bases is this side's.
  int BaseObjectSettingIndex = 0;
  std::optional<std::string> Nickname;
  uint8_t TierLevel = 0;
  int16_t TierRating = 0;
  // Wins in a row, or losses in a row as a negative number.
  int16_t ConsecutiveGameResult = 0;
  std::vector<ChampionCardInfo> ChampionCardInfos;
  std::optional<velmor::SummonerCardInfo> SummonerCardInfo;
  std::vector<int> SpellCardIds;
  std::vector<int> RuneIds;
  int AiId = 0;
  // The player has left for good, and the bot has taken over.
  bool SessionReleased = false;
  int UserLevel = 0;
  int PlayerIconId = 0;
  std::optional<std::string> FacebookUserId;
  std::optional<std::string> GuildName;
  velmor::LocaleCode LocaleCode{};
  bool IsDevUser = false;
  VELMOR_RECORD(PlayerTeamData);
};

// A side's standing after a battle.
struct PlayerTeamBattleResult {
  int Id = 0;
  uint8_t TierLevel = 0;
  int16_t TierRating = 0;
  VELMOR_RECORD(PlayerTeamBattleResult);
};

// What is shown when a player opens the profile of a bot.
struct BotProfile {
  std::optional<std::string> Tag;
  int Win = 0;
  int16_t HighestTierRating = 0;
  int16_t ChampionCardCollection = 0;
  int16_t SpellCardCollection = 0;
  int16_t RuneCardCollection = 0;
  VELMOR_RECORD(BotProfile);
};

// A finished battle: what the log shows of it, and what a replay needs to set it up again.
struct BattleRecord {
  GameModeType GameMode{};
  int ModeExtraValue = 0;
  int MasterUserUid = 0;
  uint8_t TierLevel = 0;
  std::vector<PlayerTeamData> TeamDatas;
  TeamSide WinnerSide{};
  DateTime StartTime;
  DateTime FinishTime;
  int RandomSeed = 0;
  // The name of the replay's file. None or empty when there is none.
  std::optional<std::string> ReplayUrl;
  int VsBotDeckId = 0;
  OrderedMap<TeamSide, uint8_t> HonorChestPointMap;
  std::vector<PlayerTeamBattleResult> TeamBattleResults;
  std::optional<velmor::BotProfile> BotProfile;
  bool IsNeedBotProfile = false;
  // Of the replay's file format.
  int Version = 0;
  std::optional<std::string> MapName;
  VELMOR_RECORD(BattleRecord);
};

}  // namespace velmor
