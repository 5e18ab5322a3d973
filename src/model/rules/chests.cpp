/*
 * Draws the contents of a chest at random and keeps the timers for free and honor chests.
 * PickChestRewards reads the player without changing anything: it rolls the amounts, then shares a
 * fixed number of card copies among summoners, extras and champions, in that order. The timers
 * store no count. SpecialChestOpenTimes holds one reference time per chest type, and CountWaiting
 * works out the number from the time elapsed. Spending a chest therefore moves that time, and the
 * spend functions read it without checking that it is there, so an Init function has to run first.
 */
#include "model/rules/chests.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/math/random.h"
#include "data/rows/chest.h"
#include "data/rules/game_rule.h"
#include "model/rules/ownership.h"
#include "model/saturate.h"

namespace velmor::UserExtensions {
namespace {

constexpr int kMostChestsWaiting = 2;

// Both ends of the range can come up. A range of 0 to 5 may give 0, which is dropped, so the list
// gets no empty rewards.
void DrawAmount(std::vector<Goods>& rewards, GoodsType type, int min, int max) {
  if (!RandomUtility::IsValidMinMax(min, max)) return;
  const int amount = RandomUtility::GetRandomIntInclusive(min, max);
  if (amount > 0) rewards.push_back({type, amount});
}

// Picks `types` different items and deals `copies` out to them. Those that get none are left out.
std::vector<Goods> DrawCards(const Chest& chest, std::string_view kind, std::span<const ProbItem> items, int types,
                             int copies) {
  // A failed pick becomes an empty list, so that one check below covers both cases.
  std::vector<Goods> picked = ProbItemPicker::PickMultiple(items, types).value_or(std::vector<Goods>());
  if (picked.empty()) throw std::runtime_error(fmt::format("{}Goods does not exist. : ChestId [{}]", kind, chest.Id));
  // Has to come before the erase, which reads the counts that this call deals out.
  Chest::SetRewardCardsCount(picked, copies);
  std::erase_if(picked, [](Goods goods) { return goods.ValueExtra <= 0; });
  return picked;
}

// Summoners and champions come out of a chest alike: the cards the player holds fewest copies of weigh more.
struct CharacterDraw {
  // Used just for the error text of DrawCards.
  std::string_view Kind;
  float Chest::* TypeCount;
  std::vector<ProbItem> Chest::* Items;
  // Gives the copies gained by card id. Cards that the player lacks have no entry.
  std::map<int, int> (*CountHeld)(const TrackableUserContext&, std::span<const ProbItem>);
  int GameRule::* TypesFavoured;
  int GameRule::* Favour;
};

// Holds member pointers instead of values, so the constant can be built at compile time while the
// chest row and the game rules are read at each draw.
constexpr CharacterDraw kSummonerDraw{"SummonerCard",
                                      &Chest::SummonerCardTypeCount,
                                      &Chest::SummonerCardProbItems,
                                      &GetGainedSummonerCardCountMap,
                                      &GameRule::SummonerTypeCountForAdjustWeight,
                                      &GameRule::SummonerMultiplyFactorForAdjustWeight};
constexpr CharacterDraw kChampionDraw{"ChampionCard",
                                      &Chest::ChampionCardTypeCount,
                                      &Chest::ChampionCardProbItems,
                                      &GetGainedChampionCardCountMap,
                                      &GameRule::ChampionTypeCountForAdjustWeight,
                                      &GameRule::ChampionMultiplyFactorForAdjustWeight};

// Only the weights depend on the player. `copies` is the total for all types together, not a
// number for each type.
std::vector<Goods> DrawCharacters(const TrackableUserContext& uc, const Chest& chest, const CharacterDraw& draw,
                                  int copies) {
  const GameRule& rule = GameRule::Data();
  const int types = RandomUtility::GetRandomCount(chest.*draw.TypeCount);
  const std::vector<ProbItem>& items = chest.*draw.Items;
  const std::vector<ProbItem> tilted = ProbItemPicker::CalcAdjustedProbItemsOrderByCardCount(
      items, draw.CountHeld(uc, items), rule.*draw.TypesFavoured, rule.*draw.Favour);
  return DrawCards(chest, draw.Kind, tilted, types, copies);
}

// With a period of 3600 seconds, 5000 elapsed seconds give 1, 7200 give 2, and 90000 still give 2.
// A reference time in the future gives 0.
int CountWaiting(const TrackableUserContext& uc, ChestType type, int periodSeconds) {
  const DateTime* since = uc.SpecialChestOpenTimes.TryGetValue(type);
  if (!since) return 0;
  const double elapsed = (Clock::ServiceNow() - *since).TotalSeconds();
  // The 1.0 in the loop makes the product a double, so a long period cannot overflow an int.
  int count = 0;
  while (count < kMostChestsWaiting && elapsed >= (count + 1.0) * periodSeconds) ++count;
  return count;
}

// The inverse of CountWaiting: a count of 2 with a period of 3600 seconds stores the time 7200
// seconds ago.
void SetWaiting(TrackableUserContext& uc, ChestType type, int periodSeconds, int count) {
  uc.SpecialChestOpenTimes.Set(type, Clock::ServiceNow().AddSeconds(-static_cast<double>(periodSeconds) * count));
}

// Progress towards the next chest is kept, unless the pile was full.
void SpendWaiting(TrackableUserContext& uc, ChestType type, int periodSeconds, int countMax) {
  // The caller must know that a chest is waiting. With none, the time would move into the future
  // and put off the next chest.
  const DateTime since = uc.SpecialChestOpenTimes[type];
  if (CountWaiting(uc, type, periodSeconds) < countMax) {
    // After 5000 seconds with a period of 3600, one chest waits. Moving the time by 3600 leaves
    // 1400 seconds of progress.
    uc.SpecialChestOpenTimes.Set(type, since.AddSeconds(periodSeconds));
  } else {
    // Moving a full pile by one period would not be enough: after ten periods, nine would remain
    // and the pile would still be full. Starting again from now leaves one chest.
    SetWaiting(uc, type, periodSeconds, 1);
  }
}

}  // namespace

ChestOpenResult PickChestRewards(const TrackableUserContext& uc, int chestId) {
  const Chest& chest = Chest::Table()[chestId];
  ChestOpenResult result{.ChestId = chestId};
  DrawAmount(result.Rewards, GoodsType::Exp, chest.MinExp, chest.MaxExp);
  DrawAmount(result.Rewards, GoodsType::Gem, chest.MinGem, chest.MaxGem);
  DrawAmount(result.Rewards, GoodsType::Gold, chest.MinGold, chest.MaxGold);
  DrawAmount(result.Rewards, GoodsType::Dust, chest.MinDust, chest.MaxDust);

  // Copies still to be dealt. With 20 in total, 2 summoner copies and 3 extras leave 15 for
  // champions.
  int remaining = chest.TotalCardCount;
  if (const int copies = RandomUtility::GetRandomCount(chest.SummonerCardCount); copies > 0) {
    std::ranges::copy(DrawCharacters(uc, chest, kSummonerDraw, copies), std::back_inserter(result.Rewards));
    remaining -= copies;
  }
  // The summoner roll is not capped by the total, so the rest can be zero or less here.
  if (remaining < 1) return result;
  if (const int extra = std::min(remaining, RandomUtility::GetRandomCount(chest.ExtraRewardCount)); extra > 0) {
    // Asks for as many types as copies, so that the extras are different items. Those the player
    // already owns go to a list of their own, which ApplyRewards turns into dust.
    for (const Goods goods : DrawCards(chest, "Extra", chest.ExtraRewardProbItems, extra, extra)) {
      (CheckGrindedReward(uc, goods) ? result.GrindedRewards : result.Rewards).push_back(goods);
    }
    remaining -= extra;
  }
  if (remaining > 0)
    std::ranges::copy(DrawCharacters(uc, chest, kChampionDraw, remaining), std::back_inserter(result.Rewards));
  return result;
}

int GetEmptyChestSlotId(const TrackableUserContext& uc) {
  const int slotCount = GameRule::Data().NormalChestSlotCount;
  if (uc.Chests.Count() >= slotCount) return -1;
  // Fewer chests than slots means that a number from 1 to slotCount is free, so the loop stops in
  // range. With 1 and 3 taken, it gives 2.
  int slot = 1;
  while (uc.Chests.ContainsKey(slot)) ++slot;
  return slot;
}

void InitHonorChestOpenTime(TrackableUserContext& uc) {
  SetWaiting(uc, ChestType::Honor, GameRule::Data().HonorChestStackableTimeSecond, 1);
}

void InitFreeChestOpenTime(TrackableUserContext& uc) {
  SetWaiting(uc, ChestType::Free, GameRule::Data().FreeChestOpenableTimeSecond, GameRule::Data().FreeChestCountMax);
}

void InitSpecialChestOpenTime(TrackableUserContext& uc) {
  InitHonorChestOpenTime(uc);
  InitFreeChestOpenTime(uc);
}

int GetFreeChestCount(const TrackableUserContext& uc) {
  return CountWaiting(uc, ChestType::Free, GameRule::Data().FreeChestOpenableTimeSecond);
}

void SpendFreeChest(TrackableUserContext& uc) {
  SpendWaiting(uc, ChestType::Free, GameRule::Data().FreeChestOpenableTimeSecond, GameRule::Data().FreeChestCountMax);
}

int GetHonorChestCountMax(const TrackableUserContext& uc) {
  return CountWaiting(uc, ChestType::Honor, GameRule::Data().HonorChestStackableTimeSecond);
}

// Grows as chests come in with time, and is 0 while none is waiting.
int GetHonorChestPointMax(const TrackableUserContext& uc) {
  return GetHonorChestCountMax(uc) * GameRule::Data().HonorChestPointEach;
}

// The sum is made in 64 bits, so a large gain cannot overflow before it is capped. With 15 points,
// a cap of 20 and a gain of 10, the player ends at 20 and 5 is returned.
uint8_t GainHonorChestPoint(TrackableUserContext& uc, int point) {
  const uint8_t before = uc.User->HonorChestPoint;
  const auto after = Saturate<uint8_t>(std::min<int64_t>(int64_t{before} + point, GetHonorChestPointMax(uc)));
  uc.User.Set(&UserData::HonorChestPoint, after);
  return Saturate<uint8_t>(after - before);
}

// Takes the waiting time and the points together. The caller checks beforehand that the player has
// both.
void SpendHonorChest(TrackableUserContext& uc) {
  const GameRule& rule = GameRule::Data();
  SpendWaiting(uc, ChestType::Honor, rule.HonorChestStackableTimeSecond, rule.HonorChestCountMax);
  uc.User.Set(&UserData::HonorChestPoint, Saturate<uint8_t>(uc.User->HonorChestPoint - rule.HonorChestPointEach));
}

}  // namespace velmor::UserExtensions
