/*
 * Works out the amount, the display name and the dust value of goods by switching on their type.
 * What the two numbers mean depends on that type: for a currency `Value` is the amount, for the
 * rest it is the id of a row. The names of cards and currencies are put together by two helpers,
 * and the other names come straight from their rows.
 */
#include "data/goods/goods_names.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/player_icon.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"

namespace velmor {
namespace {

// The count and the kind exclude each other: a text with the amount does not say what kind of card
// it is.
std::string CardName(const std::string& name, std::string_view kind, int count, bool includeAmount) {
  return includeAmount ? Format("{0} x{1}", Nls::Str(name), count) : Format("{0} {1}", name, Nls::Str(kind));
}

std::string CurrencyName(std::string_view label, int amount, bool includeAmount) {
  return includeAmount ? Format("{0} {1:N0}", Nls::Str(label), amount) : Nls::Str(label);
}

}  // namespace

namespace GoodsExtensions {

// {Gold, 500, 0} gives 500 and {SummonerCard, 100001, 3} gives 3. Spells, runes and icons have no
// count and give 1, as does any type not listed, empty goods among them.
int GetGoodsAmount(Goods goods) {
  switch (goods.Type) {
    case GoodsType::SummonerCard:
    case GoodsType::ChampionCard:
    case GoodsType::Chest:
      return goods.ValueExtra;
    case GoodsType::Gold:
    case GoodsType::Gem:
    case GoodsType::Dust:
    case GoodsType::Exp:
      return goods.Value;
    default:
      return 1;
  }
}

// `includeAmount` matters only to cards and currencies; even a chest with a count shows just its
// name.
std::string GetGoodsName(Goods goods, bool includeAmount) {
  using namespace Terminology;
  switch (goods.Type) {
    case GoodsType::SummonerCard:
      return CardName(SummonerCard::Table()[goods.Value].Name, SummonerCradTypeName, goods.ValueExtra, includeAmount);
    case GoodsType::ChampionCard:
      return CardName(ChampionCard::Table()[goods.Value].Name, ChampionCradTypeName, goods.ValueExtra, includeAmount);
    case GoodsType::SpellCard:
      return SpellCard::Table()[goods.Value].Name;
    case GoodsType::Rune:
      return Rune::Table()[goods.Value].Name;
    case GoodsType::Chest:
      return Chest::Table()[goods.Value].Name;
    case GoodsType::PlayerIcon:
      return PlayerIcon::Table()[goods.Value].Name;
    case GoodsType::Gold:
      return CurrencyName(GoldName, goods.Value, includeAmount);
    case GoodsType::Gem:
      return CurrencyName(GemName, goods.Value, includeAmount);
    case GoodsType::Dust:
      return CurrencyName(DustName, goods.Value, includeAmount);
    case GoodsType::Exp:
      return CurrencyName(ExpName, goods.Value, includeAmount);
    default:
      // Reached by empty goods and by `GemCash` and `GemEvent`, which have no name of their own
      // here.
      return "Unknown";
  }
}

// The value is for one piece and comes from the row. Types that are not listed are not looked up,
// so their id cannot throw.
int GetDustOnGrind(Goods goods) {
  switch (goods.Type) {
    case GoodsType::PlayerIcon:
      return PlayerIcon::Table()[goods.Value].DustOnGrind;
    case GoodsType::Rune:
      return Rune::Table()[goods.Value].DustOnGrind;
    case GoodsType::SpellCard:
      return SpellCard::Table()[goods.Value].DustOnGrind;
    default:
      return 0;
  }
}

}  // namespace GoodsExtensions

}  // namespace velmor
