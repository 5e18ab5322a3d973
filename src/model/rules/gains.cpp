/*
 * Adds goods to what the player owns, and spends gems. GainGoods sends chests to GainChest and
 * everything else to GainUnlessChest, which picks the rule by type. GainChest draws the contents
 * and passes them to ApplyRewards, which checks each reward and calls GainGoods again for those
 * that pass. ApplyRewards is the only place here that asks for a check; the other functions do as
 * they are told.
 */
#include "model/rules/gains.h"

#include <algorithm>

#include "data/goods/goods_names.h"
#include "data/rows/levels.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "model/rules/achievements.h"
#include "model/rules/chests.h"
#include "model/rules/decks.h"
#include "model/rules/ownership.h"
#include "model/rules/progress.h"
#include "model/saturate.h"

namespace velmor::UserExtensions {
namespace {

// Adds in 64 bits, so the sum cannot wrap before it is cut. With 95 held, a gain of 10 and a cap
// of 100, the balance becomes 100.
void AddUpTo(TrackableUserContext& uc, int UserData::* balance, int amount, int64_t cap) {
  uc.User.Set(balance, Saturate(std::min(int64_t{(*uc.User).*balance} + amount, cap)));
}

// Bought and free gems are separate balances under one cap, so each may only fill what the other
// leaves. With a GemMax of 1000 and 300 free gems, bought ones stop at 700.
void GainGem(TrackableUserContext& uc, int amount, bool gainByShop) {
  const int otherKind = gainByShop ? uc.User->GemEvent : uc.User->GemCash;
  AddUpTo(uc, gainByShop ? &UserData::GemCash : &UserData::GemEvent, amount,
          int64_t{GameRule::Data().GemMax} - otherKind);
}

// Tells whether the card is new.
template <class Card>
bool GainCard(TrackableDictionary<int, Card>& cards, int id, int count) {
  const Card* held = cards.TryGetValue(id);
  Card card = held ? *held : Card{1, 0};
  card.GainCards(count);
  cards.Set(id, card);
  // After the Set above, the pointer is good only for this null test. Do not read the card through
  // it here.
  return !held;
}

// The ultimate first, as in a deck.
std::vector<int> BasicSpellIdsOf(int summonerCardId) {
  std::vector<const SpellCard*> spells = SpellCard::Table().Where([&](const SpellCard& spell) {
    return (spell.IsCommon() || spell.SummonerCardId == summonerCardId) &&
           IsGainableOnGainingSummoner(spell.SpellCardCategory);
  });
  // False sorts before true, hence the negated flag. SortOrder ranks the rest, and ties keep their
  // table order. The resulting order becomes the slot order of the new decks.
  std::ranges::stable_sort(spells, {},
                           [](const SpellCard* spell) { return std::pair(!spell->IsUltimate, spell->SortOrder); });
  std::vector<int> ids;
  ids.reserve(spells.size());
  for (const SpellCard* spell : spells) ids.push_back(spell->Id);
  return ids;
}

// For cards, Value is the id and ValueExtra the number of copies; for currencies and experience,
// Value is the amount. A chest would end in the throw, so GainGoods takes chests out first.
void GainUnlessChest(TrackableUserContext& uc, Goods goods, bool gainByShop) {
  switch (goods.Type) {
    case GoodsType::SummonerCard:
      return GainSummonerCard(uc, goods.Value, goods.ValueExtra, true);
    case GoodsType::ChampionCard:
      return GainChampionCard(uc, goods.Value, goods.ValueExtra);
    case GoodsType::SpellCard:
      return UnlockSpellCard(uc, goods.Value);
    case GoodsType::Rune:
      return UnlockRune(uc, goods.Value);
    case GoodsType::PlayerIcon:
      return UnlockPlayerIcon(uc, goods.Value);
    case GoodsType::Gold:
      return AddUpTo(uc, &UserData::Gold, goods.Value, GameRule::Data().GoldMax);
    case GoodsType::Gem:
      return GainGem(uc, goods.Value, gainByShop);
    case GoodsType::Dust:
      return AddUpTo(uc, &UserData::Dust, goods.Value, GameRule::Data().DustMax);
    case GoodsType::Exp:
      return GainExp(uc, goods.Value);
    default:
      throw std::out_of_range("Goods of the type " + EnumName(goods.Type) + " cannot be gained.");
  }
}

int RequiredExp(int level) { return UserLevel::Table()[EidHelper::MakeUserLevelId(level)].RequiredExp; }

}  // namespace

GainedGoods GainGoods(TrackableUserContext& uc, Goods goods, bool gainByShop) {
  return GainGoods(uc, std::span(&goods, 1), gainByShop);
}

GainedGoods GainGoods(TrackableUserContext& uc, std::span<const Goods> goodsList, bool gainByShop) {
  GainedGoods gained;
  // Goods are given in list order. If one throws, those before it stay given.
  for (const Goods goods : goodsList) {
    if (goods.Type == GoodsType::Chest) {
      gained.ChestOpenResults.push_back(GainChest(uc, goods.Value));
    } else {
      GainUnlessChest(uc, goods, gainByShop);
      gained.Rewards.push_back(goods);
    }
  }
  return gained;
}

void ApplyRewards(TrackableUserContext& uc, std::span<const Goods> rewards, std::span<const Goods> grindedRewards) {
  // Each check sees the rewards given before it, so a rune that is listed twice is given once and
  // then refused.
  for (const Goods goods : rewards) {
    if (CheckGainGoods(uc, goods) == ResultCode::Ok) GainGoods(uc, goods);
  }
  int64_t dust = 0;
  for (const Goods goods : grindedRewards) dust += GoodsExtensions::GetDustOnGrind(goods);
  // Given as one sum and without a check, so dust beyond the cap is cut off instead of being lost
  // whole.
  if (dust > 0) GainGoods(uc, Goods::Dust(Saturate(dust)));
}

ChestOpenResult GainChest(TrackableUserContext& uc, int chestId) {
  ChestOpenResult result = PickChestRewards(uc, chestId);
  ApplyRewards(uc, result.Rewards, result.GrindedRewards);
  // Reports what was drawn, including rewards that ApplyRewards refused.
  return result;
}

void GainSummonerCard(TrackableUserContext& uc, int summonerCardId, int count,
                      bool gainBasicSpellCardAndInitSummonerTeam) {
  const bool isNew = GainCard(uc.SummonerCards, summonerCardId, count);
  // A summoner already held gains copies only. Going on would overwrite the decks that the player
  // has set up.
  if (!isNew || !gainBasicSpellCardAndInitSummonerTeam) return;
  const std::vector<int> spellIds = BasicSpellIdsOf(summonerCardId);
  for (const int id : spellIds) UnlockSpellCard(uc, id);
  // Reads the main deck, so the main summoner must have one by now. InitMainTeam, which makes the
  // first, passes the flag as false.
  InitSummonerTeamSettings(uc, BuildUserTeam(uc, summonerCardId, spellIds));
}

void GainChampionCard(TrackableUserContext& uc, int championCardId, int count) {
  GainCard(uc.ChampionCards, championCardId, count);
}

void GainExp(TrackableUserContext& uc, int exp) {
  const int maxLevel = UserLevel::MaxLevel();
  int level = uc.User->Level;
  if (level >= maxLevel) return;
  // Experience is a running total that a new level does not reduce. If levels 2 and 3 require 100
  // and 300, a total of 250 reaches level 2 and 350 reaches level 3.
  const int total = Saturate(int64_t{uc.User->Exp} + exp);
  while (level < maxLevel && total >= RequiredExp(level + 1)) ++level;
  SetUserLevel(uc, static_cast<uint8_t>(level));
  uc.User.Set(&UserData::Exp, level == maxLevel ? RequiredExp(maxLevel) : total);
}

// With 30 bought and 50 free gems, spending 40 leaves 0 bought and 40 free.
void SpendGem(TrackableUserContext& uc, int amount) {
  const int fromBought = std::min(uc.User->GemCash, amount);
  uc.User.Set(&UserData::GemCash, uc.User->GemCash - fromBought);
  uc.User.Set(&UserData::GemEvent, uc.User->GemEvent - (amount - fromBought));
}

// Unlike runes and icons, a spell also updates an achievement, so unlock it here and not by
// setting its flag directly.
void UnlockSpellCard(TrackableUserContext& uc, int spellCardId) {
  SetIdFlag(uc.SpellCards, spellCardId);
  SetAchievement(uc, AchievementType::SpellCardCount);
}

}  // namespace velmor::UserExtensions
