/*
 * Turns the outcome of a ranked game into a new streak, rating and tier, and derives the queue
 * delay and the rating to match by. The bot functions draw random figures around given ones,
 * mostly through the small helpers at the top, which limit both ends of a range before drawing.
 * Tunables come from the current record in the game data, so `Load` must have succeeded before
 * they are read.
 */
#include "data/rules/game_rule_matching.h"

#include <algorithm>
#include <cmath>

#include "core/math/numeric.h"
#include "core/math/random.h"
#include "data/game_data.h"
#include "data/rows/champion_card.h"
#include "data/rows/levels.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_rule.h"
#include "data/rules/rule_data.h"

namespace velmor {
namespace {

// A lead of this many points makes a player ten times as likely to win as to lose.
constexpr float kRatingScale = 400;

const TierLevel& TierRow(int level) { return TierLevel::Table()[EidHelper::MakeTierLevelId(level)]; }

// A losing streak of -32768 counts as the longest streak there is, rather than failing for want of a 16-bit magnitude.
int RatingStep(int streak) {
  const GameRuleMatching& rule = GameRuleMatching::Data();
  if (std::abs(streak) >= 3) return rule.OnThreeConsecutiveK;
  return std::abs(streak) == 2 ? rule.OnTwoConsecutiveK : rule.DefaultK;
}

// Ratings, streaks and card counts are 16-bit on the wire; a value beyond that wraps, as it does on the server.
int16_t ToShort(int value) { return static_cast<int16_t>(value); }

// Both ends included.
int DrawBetween(int min, int max, int fallback) {
  return RandomUtility::IsValidMinMax(min, max) ? RandomUtility::GetRandomIntInclusive(min, max) : fallback;
}

// An end of the range around `base`, in float arithmetic, and never below `min`.
int Scaled(int base, float factor, int min) { return ToInt(std::max<float>(min, base * factor)); }

// Base 100, rate 0.25 and min 0 draw from 75 to 125; a min of 90 lifts only the lower end, to 90.
int DrawAround(int base, float rate, int min) {
  return DrawBetween(Scaled(base, 1 - rate, min), Scaled(base, 1 + rate, min), min);
}

// As `DrawAround`, with both ends also capped at the number of cards of the kind and kept in 16 bits.
int16_t DrawCardCount(int base, float rate, int16_t min, int cardCount) {
  // The cap comes after the minimum and so wins: base 40, rate 0.25, minimum 5 and 45 cards give
  // 30 to 45, but with 3 cards both ends are 3.
  const auto bound = [&](float factor) { return ToShort(std::min(Scaled(base, factor, min), cardCount)); };
  return ToShort(DrawBetween(bound(1 - rate), bound(1 + rate), min));
}

}  // namespace

VELMOR_FIELDS(GameRuleMatching, TierRatingAdjustRateOnDefeat, OnThreeConsecutiveK, OnTwoConsecutiveK, DefaultK,
              MaxTierRating, MatchingCheckTimeMilliSec, InitMatchRatingRange, AdjustTierRatingOnTwiceConsecutive,
              AdjustTierRatingOnMoreThreeConsecutive, ThresholdIntentionalLosing, BotRandomTierRatingRange,
              MaxBotTierRating, MaxBotTierRatingRandomRange, BotTierLevelToShuffle, AtLeastLevelTwoCardIds,
              AdjustCharacterCountForTwiceConsecutive, AdjustCharacterCountForMoreThreeConsecutive,
              BotRandomHighestTierRatingJudgementBoundary, BotRandomHighestTierRatingRange,
              BotRandomAllTimeHighestTierRatingJudgementBoundary, BotRandomAllTimeHighestTierRatingRange,
              BotWinCountRangeRate, BotPlayTimeRangeRate, BotChampionCardRangeRate, BotSpellCardRangeRate,
              BotRuneCardRangeRate, BotMinimumChampionCardCount, BotMinimumSpellCardCount, BotMinimumRuneCardCount);

const GameRuleMatching& GameRuleMatching::Data() { return G::GameData().RuleMatching(); }

void GameRuleMatching::Load(const DocumentData& data) { G::GameData().Publish(RuleData::Read<GameRuleMatching>(data)); }

void GameRuleMatching::Patch(const Json& json) { RuleData::Patch(ValueOf(G::GameData().RuleMatching()), json); }

int16_t GameRuleMatching::CalculateRating(GameResult result, uint8_t myTierLevel, int16_t myTierRating,
                                          int16_t myConsecutiveGameResult, int16_t enemyRating) {
  const bool won = result == GameResult::Victory;
  // Anything but a victory or a draw is treated as a loss, and below tier 2 it costs nothing.
  if (result == GameResult::Draw || (!won && myTierLevel < 2)) return myTierRating;

  const double rate = !won && myTierLevel == 2 ? Data().TierRatingAdjustRateOnDefeat : 1;
  const double lead = static_cast<float>(enemyRating - myTierRating) / kRatingScale;
  // The expected score is 0.5 for equal ratings and 1/11 against an enemy 400 points ahead, so
  // with a step of 30 that upset brings floor(27.27) = 27 points.
  const double expected = 1 / (std::pow(10.0, lead) + 1);
  // Flooring rounds losses away from zero: equal ratings, a step of 30 and a tier 2 rate of 0.5
  // give -7.5, which costs 8 points.
  const double change = std::floor(rate * (RatingStep(myConsecutiveGameResult) * ((won ? 1 : 0) - expected)));
  const int rating = ToInt(myTierRating + change);
  return ToShort(rating < 1 ? 0 : std::min<int>(rating, Data().MaxTierRating));
}

uint8_t GameRuleMatching::CalculateTierLevel(uint8_t oldTier, int16_t newRating) {
  int tier = oldTier;
  // This comparison settles the direction, so one call either climbs or falls, over several tiers
  // if need be. Say tier 3 is reached at 400 and left at 350, and tier 4 needs 600: from tier 3, a
  // rating of 380 stays, while 350 itself already drops.
  if (newRating > TierRow(tier).DegradeRating) {
    while (tier < TierLevel::MaxLevel() && newRating >= TierRow(tier + 1).RequiredRating) ++tier;
  } else {
    while (tier > 1 && newRating <= TierRow(tier).DegradeRating) --tier;
  }
  return tier;
}

// Ignores the tier held before, so it can give a lower tier than `CalculateTierLevel` would keep.
// It scans the whole table, so row order does not matter, and a rating below every requirement
// gives 1.
uint8_t GameRuleMatching::GetTierLevel(int16_t rating) {
  uint8_t level = 1;
  for (const TierLevel& tier : TierLevel::Table()) {
    if (tier.RequiredRating <= rating) level = std::max(level, tier.Level);
  }
  return level;
}

int GameRuleMatching::GetPvpVitoryGoldReward(int tierLevel) { return std::max(0, TierRow(tierLevel).PvpRewardGold); }

// A streak of 4 becomes 5 on a victory and -1 on a defeat; -4 becomes -5 on a defeat and 1 on a
// victory. A turn skips 0, which a draw sets.
int16_t GameRuleMatching::GetConsecutiveGameResult(GameResult gameResult, int16_t previous) {
  if (gameResult == GameResult::Draw) return 0;
  // An aborted battle turns either streak around, as it does on the server.
  if (previous >= 0) return ToShort(gameResult == GameResult::Victory ? previous + 1 : -1);
  return ToShort(gameResult == GameResult::Defeat ? previous - 1 : 1);
}

int GameRuleMatching::CalculateMatchingDelayTime(int queueCount, int queueWaitTimeMilliSec) {
  // Also keeps the pair count below from being zero. An odd player is not counted: 5 in the queue
  // make 2 pairs, so a wait of 10000 becomes about 5000.
  if (queueCount < 2) return queueWaitTimeMilliSec;
  const int pairs = queueCount / 2;
  // The detour rounds as the server does.
  return ToInt(1 / (static_cast<float>(pairs) / queueWaitTimeMilliSec));
}

int16_t GameRuleMatching::CalculateAdjustedTierRating(int16_t originalTierRating, int16_t consecutiveGameResult) {
  // Wins and a single loss leave the rating alone; -3 and longer losing streaks share the second
  // reduction.
  if (consecutiveGameResult > -2) return originalTierRating;
  const int reduction = consecutiveGameResult == -2 ? Data().AdjustTierRatingOnTwiceConsecutive
                                                    : Data().AdjustTierRatingOnMoreThreeConsecutive;
  return ToShort(std::max(0, originalTierRating - reduction));
}

bool GameRuleMatching::PredicateIntentionalLosing(int16_t tierRating, int16_t highestTierRating) {
  // The boundary counts: with a best of 1000 and a threshold of 200, a rating of 800 gives true
  // and 801 false.
  return tierRating <= highestTierRating - Data().ThresholdIntentionalLosing;
}

int16_t GameRuleMatching::GetRandomBotTierRating(int16_t tierRating) {
  const GameRuleMatching& rule = Data();
  if (tierRating >= rule.MaxBotTierRating) {
    const int range = rule.MaxBotTierRatingRandomRange;
    return ToShort(DrawBetween(rule.MaxBotTierRating - range, rule.MaxBotTierRating + range, 1));
  }
  // Nobody comes out of the tutorial with less.
  const int lowest = TutorialDeck::SumOfRewardTierRating();
  // Both ends are lifted to `lowest`, so the range cannot turn around. With a lowest of 100 and a
  // range of 50, a rating of 120 draws from 100 to 170, and one of 20 has 100 at both ends.
  const int range = rule.BotRandomTierRatingRange;
  return ToShort(DrawBetween(std::max(lowest, tierRating - range), std::max(lowest, tierRating + range), 1));
}

int16_t GameRuleMatching::GetRandomBotHighestTierRating(int16_t tierRating) {
  if (RandomUtility::GetRandomDouble() <= Data().BotRandomHighestTierRatingJudgementBoundary) return tierRating;
  const int highest = WrappingAdd(WrappingAdd(int{tierRating}, Data().BotRandomHighestTierRatingRange), 1);
  return ToShort(RandomUtility::GetRandomInt(tierRating, highest));
}

int GameRuleMatching::GetRandomBotWinCount(int baseWinCount) {
  return DrawAround(baseWinCount, Data().BotWinCountRangeRate, 0);
}

int GameRuleMatching::GetRandomBotPlayTime(int basePlayTime) {
  return DrawAround(basePlayTime, Data().BotPlayTimeRangeRate, 0);
}

int16_t GameRuleMatching::GetRandomBotFoundChampionCardCount(int baseCardCount) {
  return DrawCardCount(baseCardCount, Data().BotChampionCardRangeRate, Data().BotMinimumChampionCardCount,
                       ChampionCard::MaxCardCount());
}

int16_t GameRuleMatching::GetRandomBotFoundSpellCardCount(int baseCardCount) {
  return DrawCardCount(baseCardCount, Data().BotSpellCardRangeRate, Data().BotMinimumSpellCardCount,
                       SpellCard::MaxCardCount());
}

int16_t GameRuleMatching::GetRandomBotFoundRuneCardCount(uint8_t highestTierLevel, int baseCardCount) {
  // Checked before the draw, since the configured minimum could otherwise give runes to a bot
  // whose tier has not opened them.
  if (!IsRuneContentsUnlocked(highestTierLevel)) return 0;
  return DrawCardCount(baseCardCount, Data().BotRuneCardRangeRate, Data().BotMinimumRuneCardCount,
                       Rune::MaxCardCount());
}

}  // namespace velmor
