/*
 * Binds the general rules to their record and gives access to the one current copy, which lives in
 * the global game data. `Load` has to come first, since `Data` and whatever reads through it throw
 * until then. Loading publishes a newly read record, while patching writes into the current one.
 * The other functions judge a result or a limit and build file names.
 */
#include "data/rules/game_rule.h"

#include <fmt/core.h>

#include "data/battle_record.h"
#include "data/game_data.h"
#include "data/rules/rule_data.h"

namespace velmor {
namespace {

constexpr int kLongestCountdownSeconds = 600;

}  // namespace

// `Refers` marks a number as the id of a row in the named table. The `static constexpr` members of
// the record are not listed, so neither data nor patches touch them.
VELMOR_FIELDS(
    GameRule, StoragePath, UserTutorialEnterCampaignPageUserLevel, UserTutorialPvpWinCondition1, UserNameMinLength,
    UserNameMaxLength, TeamNameMaxLength, DeckSlotMax, SpecialCharacters, SummonerCardMax, ChampionCardMax, GoldMax,
    GemMax, DustMax, GuildMemberCountMax, CreateGuildGoldCost, GuildLimitRating, GuildDonationRequestCoolTime,
    GuildDonationResponseCoolTime, GuildSearchWaitSecond, GuildDonationGainExp, GuildDonationGainGold,
    GuildDonationSummonerCardValue, GuildIconCount, SummonerCardBuyCountMax, ChampionCardBuyCountMax,
    TodayItemRefeshTime, SummonerCardPickCount, ChampionCardPickCount, SpellCardPickCount, ShopAdReward, ShopAdCoolTime,
    ShopUpgradePackSlotCount, ShopTodayProductSlotCount, ShopArenaProductExpireHour, ShopArenaProductReappearDay,
    NewsSlotCount, ChestRewardCycle, UseFloatingText, UseEffects, UseSharedMaterials, ChampionManaUnitMax,
    ChampionCardSlotCount, ChampionTotalManaBarCount, ChampionStartManaBarCount, ChampionManaRegenerationAmountPerTick,
    MaxChampionManaRegenerationSpeed, SpellCardSlotCount, RuneSlotCount, RuneRequiredUserLevels, RuneUnlockTierLevel,
    PhaseChangeTime, GameTimeOutSeconds, GameDisconnectTimeOutSeconds, GameDisconnectTimeOutFloorOffset, ManaUnitMax,
    TotalManaBarCount, InitManaBarCount, ManaRegenerationTickSeconds, ManaRegenerationAmountPerTick,
    AllowedReservationTimeSeconds, AttackObjectDestroyDistance, ChangeTargetDistance, BattleSpellCardSlotCount,
    FillBattleCardSlotCoolTimeSeconds, StartGameDelayTime, CameraWalkDurationTime, GameTickDelayTime,
    SpellExecuteDelayTime, SpawnChampionExecuteDelayTime, IndicatorPositionOffset, MaxChampionGrade,
    PhysicalDamagePercentageEachGrade, AbilityPowerPercentageEachGrade, HpPercentageEachGrade,
    ChampionRespawnCoolTimeSecondsEachGrade, RecoverHpRatioOnGradeUp, ChampionRespawnCoolTimeAfterDespawnSkill,
    LimitPvpGoldRewardCountPerDay, HonorChestPointOnSummonerDead, NormalChestSlotCount, HonorChestStackableTimeSecond,
    HonorChestPointEach, HonorChestCountMax, FreeChestCountMax, FreeChestOpenableTimeSecond,
    SummonerTypeCountForAdjustWeight, SummonerMultiplyFactorForAdjustWeight, ChampionTypeCountForAdjustWeight,
    ChampionMultiplyFactorForAdjustWeight, FixedPvPCardLevel, LimitAngleForRefresTeamForward,
    (AiDefaultId, Refers{"Ai"}), AiCombatPowerSumOtherLine, AiCombatPowerDiffOtherLine, AiManaCostValuation,
    AiTimeForMovingUnitPosition, AiMinimumHpRatioForActiveSkill, AiManaValueFromFightingToRest,
    AiChampionManaValueFromFightingToRest, AiCombatPowerValueFromFightingToRest, AiCombatPowerValueFromRestToFighting,
    AiSpawnAdjustOffsetOfFrontBattleLine, AiBackwardDistanceOfFrontUnitForRangeSpell,
    AiRangeOfHonorBuildingForSpawnPosition, AiValueAdjustFactorOfCounterType, AiValidTokenUnitCount,
    AiValidSmallUnitCount, AiSamplingMaxCount, AiCombatPowerToUseDefenceUnit, AiCombatPowerToUseOpeningUnit,
    AiAllyTotalCombatPowerToUseOpeningUnit, AiCombatPowerToSpawnSupportChampion, AiOffsetToSpawnChargeUnit,
    AiOffsetToSpawnAssaultUnit, AiDecreaseValueToSpawnAssaultUnit, AiDistanceToSpawnAssaultUnit, PostBoxSizePerUser,
    ExpireDurationDayOfGift, ExpireDurationDayOfMail, DailyRewardCount, NeedCumulativeExpEachGrade,
    AdditionalExpPerGradeOnKillingChampion, GainExpLimitDistance, InPlayChampionExpPerSec, OnStayChampionExpPerSec,
    EnableActiveSkillFromThisChampionGrade, DecreaseRateChampionManaOnOverflow, DecreaseRateChampionManaOnSuperOverflow,
    UseRightPlayerModeForOfflineCampainTest, HpBarGradationUnit, DaysRequiredToReregister, UseCheatSpell, CheatSpellId,
    PreGameTutorialNotCompletedTextId, (TutorialTipDialogCloseButtonTextId, Refers{"TutorialText"}),
    (TutorialGameLoadingTextId, Refers{"TutorialText"}), ShowExtendAreaIndicatorDuration, UserLevelForGuildMenuUnlock,
    BeginnerTierLevel, RateOfAllyGuardianLowHpAnimation, MaxBattleLogPreserveCount, MaxBattleLogPreserveDays,
    MaxReplayDataPreserveDays, MaxGuildChatPreserveCount, MaxGuildChatPreserveDays, MaxQuestDailyRenew, BGMFadeOutTime,
    EventNoticeShowTime, SupportedMapTemplateNames);

const GameRule& GameRule::Data() { return G::GameData().Rule(); }

// The data is read in full before `Publish` is called, so an exception while reading leaves the
// current rules in force.
void GameRule::Load(const DocumentData& data) { G::GameData().Publish(RuleData::Read<GameRule>(data)); }

// Works on the record that `Data` returns, so code holding that reference sees the patched numbers
// without asking again.
void GameRule::Patch(const Json& json) { RuleData::Patch(ValueOf(G::GameData().Rule()), json); }

GameResult GameRule::GetGameResult(TeamSide winnerSide, TeamSide myTeamSide) {
  // Has to precede the comparison: with `None` on both sides, the line below would report a
  // victory.
  if (winnerSide == TeamSide::None) return GameResult::Draw;
  return winnerSide == myTeamSide ? GameResult::Victory : GameResult::Defeat;
}

// The limit itself still counts: a battle of 600 seconds gives true, one of 601 gives false. The
// answer depends on the configured length, not on the time already played.
bool GameRule::IsTimeOverCheck() { return Data().GameTimeOutSeconds <= kLongestCountdownSeconds; }

// Player 42 gets "42_2.battlelist". Raising the version changes the name, so a list stored under
// the old one is no longer found by this key.
std::string GameRule::MakeBattleRecordKey(int uid) {
  return fmt::format("{}_{}.{}", uid, BattleRecordKeyVersion, BattleRecordListFileExtention);
}

// Teams 7 and 9 with a start at tick 1000 give "7_9_2_1000.replay". Swapping the teams gives
// another name, and the ticks keep apart battles between the same two teams.
std::string GameRule::MakeReplayDataFileName(const BattleRecord& record) {
  return fmt::format("{}_{}_{}_{}.{}", record.TeamDatas.at(0).Id, record.TeamDatas.at(1).Id, ReplayFileVersion,
                     record.StartTime.Ticks, ReplayDataFileExtention);
}

// The unlock tier itself is enough: with `RuneUnlockTierLevel` at 4, tier 4 opens runes and tier 3
// does not.
bool IsRuneContentsUnlocked(uint8_t highestTierLevel) {
  return highestTierLevel >= GameRule::Data().RuneUnlockTierLevel;
}

}  // namespace velmor
