#pragma once

#include <cstdint>
#include <vector>

#include "core/records/json_helper.h"
#include "core/records/record.h"
#include "data/enums/battle.h"

namespace velmor {

// The tunables of ranked play and the rules that follow from them: ratings, tiers, streaks, and the figures that make
// a bot look like a player. The server computes the same. A streak counts wins upwards and losses downwards.
struct GameRuleMatching {
  VELMOR_RECORD(GameRuleMatching);

  // Throws until the rules are loaded.
  static const GameRuleMatching& Data();
  // Makes the rules read from JSON text or BSON the current ones. Throws on absent or faulty data, and the rules stay
  // as they were.
  static void Load(const DocumentData& data);
  // Fills the server's patch into the current rules in place. It carries the whole record, and what it leaves out
  // goes back to zero. Throws before the first load.
  static void Patch(const Json& json);

  // An Elo update whose step grows with the streak. Nothing is lost in tier 1, and less in tier 2.
  static int16_t CalculateRating(GameResult result, uint8_t myTierLevel, int16_t myTierRating,
                                 int16_t myConsecutiveGameResult, int16_t enemyRating);
  // A tier is reached at its `RequiredRating` but only left at its `DegradeRating`.
  static uint8_t CalculateTierLevel(uint8_t oldTier, int16_t newRating);
  static uint8_t GetTierLevel(int16_t rating);
  static int GetPvpVitoryGoldReward(int tierLevel);
  static int16_t GetConsecutiveGameResult(GameResult gameResult, int16_t previous);

  // In milliseconds: the wait, shared among the pairs in the queue.
  static int CalculateMatchingDelayTime(int queueCount, int queueWaitTimeMilliSec);
  // The rating to match by, which a losing streak lowers.
  static int16_t CalculateAdjustedTierRating(int16_t originalTierRating, int16_t consecutiveGameResult);
  static bool PredicateIntentionalLosing(int16_t tierRating, int16_t highestTierRating);

  static int16_t GetRandomBotTierRating(int16_t tierRating);
  static int16_t GetRandomBotHighestTierRating(int16_t tierRating);
  static int16_t GetRandomBotAllTimeHighestTierRating(int16_t highestTierRating) { return highestTierRating; }
  static int GetRandomBotWinCount(int baseWinCount);
  static int GetRandomBotPlayTime(int basePlayTime);
  static int16_t GetRandomBotFoundChampionCardCount(int baseCardCount);
  static int16_t GetRandomBotFoundSpellCardCount(int baseCardCount);
  static int16_t GetRandomBotFoundRuneCardCount(uint8_t highestTierLevel, int baseCardCount);

  float TierRatingAdjustRateOnDefeat = 0;  // Scales a loss in tier 2.
  int OnThreeConsecutiveK = 0;
  int OnTwoConsecutiveK = 0;
  int DefaultK = 0;
  int16_t MaxTierRating = 0;

  int MatchingCheckTimeMilliSec = 0;
  int InitMatchRatingRange = 0;
  int16_t AdjustTierRatingOnTwiceConsecutive = 0;
  int16_t AdjustTierRatingOnMoreThreeConsecutive = 0;
  int ThresholdIntentionalLosing = 0;

  int BotRandomTierRatingRange = 0;
  int MaxBotTierRating = 0;  // From here on bots are drawn around this rating instead of the player's.
  int MaxBotTierRatingRandomRange = 0;
  int BotTierLevelToShuffle = 0;
  std::vector<int> AtLeastLevelTwoCardIds;
  int AdjustCharacterCountForTwiceConsecutive = 0;
  int AdjustCharacterCountForMoreThreeConsecutive = 0;
  double BotRandomHighestTierRatingJudgementBoundary = 0;  // The chance that a bot is at its best rating.
  int BotRandomHighestTierRatingRange = 0;
  double BotRandomAllTimeHighestTierRatingJudgementBoundary = 0;
  int BotRandomAllTimeHighestTierRatingRange = 0;
  float BotWinCountRangeRate = 0;
  float BotPlayTimeRangeRate = 0;
  float BotChampionCardRangeRate = 0;
  float BotSpellCardRangeRate = 0;
  float BotRuneCardRangeRate = 0;
  int16_t BotMinimumChampionCardCount = 0;
  int16_t BotMinimumSpellCardCount = 0;
  int16_t BotMinimumRuneCardCount = 0;
};

}  // namespace velmor
