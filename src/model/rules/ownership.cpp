/*
 * Answers whether goods may be gained and cards upgraded, and counts the copies gained so far, all
 * without changing the player. CheckGainGoods picks a helper by type: CheckAmount for currencies,
 * CheckCards for cards that come in copies, and CheckItem for things owned once. The tests run in
 * a fixed order and the first to fail decides the result code, so moving one can change what the
 * caller is told.
 */
#include "model/rules/ownership.h"

#include "data/rows/champion_card.h"
#include "data/rows/player_icon.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"

namespace velmor::UserExtensions {
namespace {

using enum ResultCode;

// Adds in 64 bits, so large values cannot wrap past the cap. With 95 held and a cap of 100, a gain
// of 5 passes and 6 returns `overCap`.
ResultCode CheckAmount(int held, int gain, int cap, ResultCode overCap) {
  if (int64_t{held} + gain > cap) return overCap;
  return gain < 0 ? GainFailedNegativeValue : Ok;
}

template <class Row, class Card>
ResultCode CheckCards(const TrackableDictionary<int, Card>& cards, Goods goods, int cap, ResultCode overCap) {
  if (!Row::Table().ContainsKey(goods.Value)) return GainFailedInvalidGoods;
  // Tested before the cap, so a negative count is reported as such even if the held copies exceed
  // the cap.
  if (goods.ValueExtra < 0) return GainFailedNegativeValue;
  const Card* held = cards.TryGetValue(goods.Value);
  // The cap applies to the copies now held, not to the total ever gained. A card that the player
  // lacks counts as 0.
  return CheckAmount(held ? held->Count : 0, goods.ValueExtra, cap, overCap);
}

template <class Row>
ResultCode CheckItem(const FlagWords& owned, int id, ResultCode alreadyHas) {
  if (!Row::Table().ContainsKey(id)) return GainFailedInvalidGoods;
  return HasIdFlag(owned, id) ? alreadyHas : Ok;
}

// The result codes are passed in because summoners and champions have their own. The test for the
// highest level must stay ahead of the gold test, which reads the next level through the pointer.
template <class Card>
ResultCode CheckUpgradable(const Card* card, int gold, ResultCode notExist, ResultCode maxLevel, ResultCode notEnough) {
  if (!card) return notExist;
  if (!card->NextLevel()) return maxLevel;
  if (!card->IsUpgradable()) return notEnough;
  return gold < card->NextLevel()->RequiredGold ? NotEnoughGold : Ok;
}

// Cards not held get no entry, not even a zero. An item that is listed twice simply writes the
// same number again.
template <class Card>
std::map<int, int> GainedCounts(const TrackableDictionary<int, Card>& cards, std::span<const ProbItem> items) {
  std::map<int, int> counts;
  for (const ProbItem& item : items) {
    if (const Card* card = cards.TryGetValue(item.Goods.Value))
      counts[item.Goods.Value] = card->CalculateTotalGainCount();
  }
  return counts;
}

}  // namespace

ResultCode CheckGainGoods(const TrackableUserContext& uc, Goods goods) {
  const GameRule& rule = GameRule::Data();
  switch (goods.Type) {
    case GoodsType::SummonerCard:
      return CheckCards<SummonerCard>(uc.SummonerCards, goods, rule.SummonerCardMax, GainFailedMaxSummonerCard);
    case GoodsType::ChampionCard:
      return CheckCards<ChampionCard>(uc.ChampionCards, goods, rule.ChampionCardMax, GainFailedMaxChampionCard);
    case GoodsType::SpellCard:
      return CheckItem<SpellCard>(uc.SpellCards, goods.Value, GainFailedAlreadyHasSpellCard);
    case GoodsType::Rune:
      return CheckItem<Rune>(uc.Runes, goods.Value, GainFailedAlreadyHasRune);
    case GoodsType::PlayerIcon:
      return CheckItem<PlayerIcon>(uc.PlayerIcons, goods.Value, GainFailedAlreadyHasPlayerIcon);
    case GoodsType::Gold:
      return CheckAmount(uc.User->Gold, goods.Value, rule.GoldMax, GainFailedMaxGold);
    case GoodsType::Gem:
      return CheckAmount(uc.User->GetGem(), goods.Value, rule.GemMax, GainFailedMaxGem);
    case GoodsType::Dust:
      return CheckAmount(uc.User->Dust, goods.Value, rule.DustMax, GainFailedMaxDust);
    // These need no check: GainExp stops at the highest level, and the contents of a chest are
    // checked one by one when they are given.
    case GoodsType::Exp:
    case GoodsType::Chest:
      return Ok;
    default:
      return GainFailedInvalidGoods;
  }
}

// Returns the first failure, and Ok for an empty list. Each entry is checked alone against what is
// held now; the amounts are not added up.
ResultCode CheckGainGoods(const TrackableUserContext& uc, std::span<const Goods> goodsList) {
  for (const Goods goods : goodsList) {
    if (const ResultCode result = CheckGainGoods(uc, goods); result != Ok) return result;
  }
  return Ok;
}

// Only things owned once can be duplicates, since other cards just gain copies. PickChestRewards
// asks before anything is given, so the answer reflects what the player held before the chest.
bool CheckGrindedReward(const TrackableUserContext& uc, Goods goods) {
  return (goods.Type == GoodsType::SpellCard && HasSpellCard(uc, goods.Value)) ||
         (goods.Type == GoodsType::Rune && HasRune(uc, goods.Value)) ||
         (goods.Type == GoodsType::PlayerIcon && HasPlayerIcon(uc, goods.Value));
}

ResultCode CheckSummonerCardUpgradable(const TrackableUserContext& uc, int summonerCardId) {
  return CheckUpgradable(uc.SummonerCards.TryGetValue(summonerCardId), uc.User->Gold, SummonerCardNotExist,
                         SummonerCardMaxLevel, SummonerCardNotEnough);
}

ResultCode CheckChampionCardUpgradable(const TrackableUserContext& uc, int championCardId) {
  return CheckUpgradable(uc.ChampionCards.TryGetValue(championCardId), uc.User->Gold, ChampionCardNotExist,
                         ChampionCardMaxLevel, ChampionCardNotEnough);
}

std::map<int, int> GetGainedSummonerCardCountMap(const TrackableUserContext& uc, std::span<const ProbItem> items) {
  return GainedCounts(uc.SummonerCards, items);
}

std::map<int, int> GetGainedChampionCardCountMap(const TrackableUserContext& uc, std::span<const ProbItem> items) {
  return GainedCounts(uc.ChampionCards, items);
}

}  // namespace velmor::UserExtensions
