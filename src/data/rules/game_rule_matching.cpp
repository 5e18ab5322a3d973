#include "data/rules/game_rule_matching.h"

namespace velmor {

VELMOR_FIELDS(GameRuleMatching, TierRatingAdjustRateOnDefeat, OnThreeConsecutiveK, OnTwoConsecutiveK, DefaultK,
              MaxTierRating, MatchingCheckTimeMilliSec, InitMatchRatingRange, AdjustTierRatingOnTwiceConsecutive,
              AdjustTierRatingOnMoreThreeConsecutive, ThresholdIntentionalLosing, BotRandomTierRatingRange,
              MaxBotTierRating, MaxBotTierRatingRandomRange, BotTierLevelToShuffle, AtLeastLevelTwoCardIds,
              AdjustCharacterCountForTwiceConsecutive, AdjustCharacterCountForMoreThreeConsecutive,
              BotRandomHighestTierRatingJudgementBoundary, BotRandomHighestTierRatingRange,
              BotRandomAllTimeHighestTierRatingJudgementBoundary, BotRandomAllTimeHighestTierRatingRange,
              BotWinCountRangeRate, BotPlayTimeRangeRate, BotChampionCardRangeRate, BotSpellCardRangeRate,
              BotRuneCardRangeRate, BotMinimumChampionCardCount, BotMinimumSpellCardCount, BotMinimumRuneCardCount);

}  // namespace velmor
