/*
 * Lists the fields of the battle log's records, each list in the order in which its struct
 * declares the members.
 */
#include "data/battle_record.h"

namespace velmor {

VELMOR_FIELDS(ChampionCardInfo, TableId, Level);
VELMOR_FIELDS(SummonerCardInfo, TableId, Level, TeamObjId, SummonerObjId, GuardTowerObjIds);
VELMOR_FIELDS(PlayerTeamData, Id, Side, BaseObjectSettingIndex, Nickname, TierLevel, TierRating, ConsecutiveGameResult,
              ChampionCardInfos, SummonerCardInfo, SpellCardIds, RuneIds, AiId, SessionReleased, UserLevel,
              PlayerIconId, FacebookUserId, GuildName, LocaleCode, IsDevUser);
// `TierLevel` and `TierRating` are also in `PlayerTeamData`: there as the side entered the battle,
// here as it left it.
VELMOR_FIELDS(PlayerTeamBattleResult, Id, TierLevel, TierRating);
VELMOR_FIELDS(BotProfile, Tag, Win, HighestTierRating, ChampionCardCollection, SpellCardCollection, RuneCardCollection);
// `TeamDatas` and `TeamBattleResults` both carry an `Id` for the player.
VELMOR_FIELDS(BattleRecord, GameMode, ModeExtraValue, MasterUserUid, TierLevel, TeamDatas, WinnerSide, StartTime,
              FinishTime, RandomSeed, ReplayUrl, VsBotDeckId, HonorChestPointMap, TeamBattleResults, BotProfile,
              IsNeedBotProfile, Version, MapName);

}  // namespace velmor
