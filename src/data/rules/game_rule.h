#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/numeric.h"
#include "core/records/json_helper.h"
#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/enums/battle.h"
#include "data/enums/cards.h"

namespace velmor {

struct BattleRecord;

// Every tunable number of the game that is not a table row. All values come from the data and the server may patch
// them; the record is shared with the server, so it also holds numbers that only the server reads.
struct GameRule {
  VELMOR_RECORD(GameRule);

  static constexpr float FixedDeltaTime = kFixedStep;
  static constexpr uint8_t VictoryHonorPointMax = 3;
  static constexpr std::string_view ReplayDataFileExtention = "replay";
  static constexpr std::string_view BattleRecordListFileExtention = "battlelist";
  static constexpr int BattleRecordKeyVersion = 2;
  static constexpr int ReplayFileVersion = 2;

  // Throws until the rules are loaded.
  static const GameRule& Data();
  // Makes the rules read from JSON text or BSON the current ones. Throws on absent or faulty data, and the rules stay
  // as they were.
  static void Load(const DocumentData& data);
  // Fills the server's patch into the current rules in place. It carries the whole record, and what it leaves out
  // goes back to zero. Throws before the first load.
  static void Patch(const Json& json);

  static GameResult GetGameResult(TeamSide winnerSide, TeamSide myTeamSide);
  // Whether a battle is short enough to show the time left instead of the time played.
  static bool IsTimeOverCheck();
  // The file name of a player's list of past battles.
  static std::string MakeBattleRecordKey(int uid);
  // From the ids of the record's first two teams and its start time. Throws std::out_of_range for fewer teams.
  static std::string MakeReplayDataFileName(const BattleRecord& record);

  // Accounts
  std::string StoragePath;
  int UserTutorialEnterCampaignPageUserLevel = 0;
  int UserTutorialPvpWinCondition1 = 0;
  int UserNameMinLength = 0;  // Guild names have the same limits.
  int UserNameMaxLength = 0;
  int TeamNameMaxLength = 0;
  int DeckSlotMax = 0;
  std::string SpecialCharacters;

  // The most a player can hold
  int SummonerCardMax = 0;  // Copies of one card.
  int ChampionCardMax = 0;
  int GoldMax = 0;
  int GemMax = 0;
  int DustMax = 0;

  // Guilds
  int GuildMemberCountMax = 0;
  int CreateGuildGoldCost = 0;
  int GuildLimitRating = 0;                  // The highest minimum rating that a guild can ask for.
  double GuildDonationRequestCoolTime = 0;   // Hours between two card requests.
  double GuildDonationResponseCoolTime = 0;  // Hours after leaving a guild before donating again.
  float GuildSearchWaitSecond = 0;
  int GuildDonationGainExp = 0;  // Per donated card.
  int GuildDonationGainGold = 0;
  int GuildDonationSummonerCardValue = 0;  // A summoner card counts as this many cards.
  int GuildIconCount = 0;

  // Shop
  int SummonerCardBuyCountMax = 0;
  int ChampionCardBuyCountMax = 0;
  int TodayItemRefeshTime = 0;  // Hour of the service day.
  int SummonerCardPickCount = 0;
  int ChampionCardPickCount = 0;
  int SpellCardPickCount = 0;
  int ShopAdReward = 0;
  int ShopAdCoolTime = 0;  // Hours.
  int ShopUpgradePackSlotCount = 0;
  int ShopTodayProductSlotCount = 0;
  int ShopArenaProductExpireHour = 0;
  int ShopArenaProductReappearDay = 0;
  int NewsSlotCount = 0;
  std::vector<ChestRarityType> ChestRewardCycle;

  // Battle presentation
  bool UseFloatingText = false;
  bool UseEffects = false;
  bool UseSharedMaterials = false;

  // Champion mana and decks
  int ChampionManaUnitMax = 0;  // Mana per bar.
  int ChampionCardSlotCount = 0;
  int ChampionTotalManaBarCount = 0;
  float ChampionStartManaBarCount = 0;
  float ChampionManaRegenerationAmountPerTick = 0;
  float MaxChampionManaRegenerationSpeed = 0;
  int SpellCardSlotCount = 0;
  int RuneSlotCount = 0;
  std::vector<int> RuneRequiredUserLevels;  // By slot.
  int RuneUnlockTierLevel = 0;

  // The course of a battle; times are seconds
  std::vector<int> PhaseChangeTime;
  int GameTimeOutSeconds = 0;
  int GameDisconnectTimeOutSeconds = 0;
  int GameDisconnectTimeOutFloorOffset = 0;
  int ManaUnitMax = 0;  // Spell mana per bar.
  int TotalManaBarCount = 0;
  int InitManaBarCount = 0;
  float ManaRegenerationTickSeconds = 0;
  float ManaRegenerationAmountPerTick = 0;
  float AllowedReservationTimeSeconds = 0;  // How long before its mana is there a spell can be reserved.
  float AttackObjectDestroyDistance = 0;
  float ChangeTargetDistance = 0;
  int BattleSpellCardSlotCount = 0;  // Cards in the hand.
  float FillBattleCardSlotCoolTimeSeconds = 0;
  double StartGameDelayTime = 0;
  float CameraWalkDurationTime = 0;
  float GameTickDelayTime = 0;  // From an input to its execution, so that it reaches the other client in time.
  float SpellExecuteDelayTime = 0;
  float SpawnChampionExecuteDelayTime = 0;
  float IndicatorPositionOffset = 0;

  // Champion grades
  int MaxChampionGrade = 0;
  std::vector<float> PhysicalDamagePercentageEachGrade;
  std::vector<float> AbilityPowerPercentageEachGrade;
  std::vector<float> HpPercentageEachGrade;
  std::vector<float> ChampionRespawnCoolTimeSecondsEachGrade;
  float RecoverHpRatioOnGradeUp = 0;
  float ChampionRespawnCoolTimeAfterDespawnSkill = 0;

  // Rewards and chests
  uint8_t LimitPvpGoldRewardCountPerDay = 0;
  uint8_t HonorChestPointOnSummonerDead = 0;
  int NormalChestSlotCount = 0;
  int HonorChestStackableTimeSecond = 0;
  uint8_t HonorChestPointEach = 0;
  uint8_t HonorChestCountMax = 0;
  int FreeChestCountMax = 0;
  int FreeChestOpenableTimeSecond = 0;
  int SummonerTypeCountForAdjustWeight = 0;       // This many least-owned cards come out of a chest more often,
  int SummonerMultiplyFactorForAdjustWeight = 0;  // by this factor.
  int ChampionTypeCountForAdjustWeight = 0;
  int ChampionMultiplyFactorForAdjustWeight = 0;
  bool FixedPvPCardLevel = false;
  float LimitAngleForRefresTeamForward = 0;

  // AI
  int AiDefaultId = 0;  // The `Ai` row of the player's own team in offline battles.
  int AiCombatPowerSumOtherLine = 0;
  int AiCombatPowerDiffOtherLine = 0;
  int AiManaCostValuation = 0;
  float AiTimeForMovingUnitPosition = 0;
  float AiMinimumHpRatioForActiveSkill = 0;
  float AiManaValueFromFightingToRest = 0;
  float AiChampionManaValueFromFightingToRest = 0;
  float AiCombatPowerValueFromFightingToRest = 0;
  float AiCombatPowerValueFromRestToFighting = 0;
  float AiSpawnAdjustOffsetOfFrontBattleLine = 0;
  float AiBackwardDistanceOfFrontUnitForRangeSpell = 0;
  float AiRangeOfHonorBuildingForSpawnPosition = 0;
  float AiValueAdjustFactorOfCounterType = 0;
  int AiValidTokenUnitCount = 0;
  int AiValidSmallUnitCount = 0;
  int AiSamplingMaxCount = 0;
  int AiCombatPowerToUseDefenceUnit = 0;
  int AiCombatPowerToUseOpeningUnit = 0;
  int AiAllyTotalCombatPowerToUseOpeningUnit = 0;
  int AiCombatPowerToSpawnSupportChampion = 0;
  float AiOffsetToSpawnChargeUnit = 0;
  float AiOffsetToSpawnAssaultUnit = 0;
  int AiDecreaseValueToSpawnAssaultUnit = 0;
  int AiDistanceToSpawnAssaultUnit = 0;

  // Mail and daily rewards
  int PostBoxSizePerUser = 0;
  int ExpireDurationDayOfGift = 0;
  int ExpireDurationDayOfMail = 0;
  int DailyRewardCount = 0;

  // Champion experience
  std::vector<int> NeedCumulativeExpEachGrade;
  int AdditionalExpPerGradeOnKillingChampion = 0;
  float GainExpLimitDistance = 0;
  int InPlayChampionExpPerSec = 0;
  int OnStayChampionExpPerSec = 0;
  int EnableActiveSkillFromThisChampionGrade = 0;
  float DecreaseRateChampionManaOnOverflow = 0;
  float DecreaseRateChampionManaOnSuperOverflow = 0;

  // Tutorial, screens and development
  bool UseRightPlayerModeForOfflineCampainTest = false;
  float HpBarGradationUnit = 0;  // Hit points per mark of a health bar.
  int DaysRequiredToReregister = 0;
  bool UseCheatSpell = false;
  int CheatSpellId = 0;
  int PreGameTutorialNotCompletedTextId = 0;
  int TutorialTipDialogCloseButtonTextId = 0;
  int TutorialGameLoadingTextId = 0;
  float ShowExtendAreaIndicatorDuration = 0;
  int UserLevelForGuildMenuUnlock = 0;
  int BeginnerTierLevel = 0;  // Up to this tier the battle shows its slot guides.
  float RateOfAllyGuardianLowHpAnimation = 0;

  // How much history is kept
  int MaxBattleLogPreserveCount = 0;
  int MaxBattleLogPreserveDays = 0;
  int MaxReplayDataPreserveDays = 0;
  int MaxGuildChatPreserveCount = 0;
  int MaxGuildChatPreserveDays = 0;

  int MaxQuestDailyRenew = 0;
  float BGMFadeOutTime = 0;
  float EventNoticeShowTime = 0;
  std::vector<std::string> SupportedMapTemplateNames;
};

// Runes open with the highest tier that a player has ever reached.
bool IsRuneContentsUnlocked(uint8_t highestTierLevel);

}  // namespace velmor
