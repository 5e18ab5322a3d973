#pragma once

#include <string>
#include <string_view>

#include "data/goods/goods.h"

// What the screens show of goods. Cards, runes, chests and icons are looked up in their tables, so an unknown id
// throws.
namespace velmor {

// Keys of the UI string table.
namespace Terminology {
inline constexpr std::string_view GoldName = "골드";
inline constexpr std::string_view GemName = "보석";
inline constexpr std::string_view DustName = "마법가루";
inline constexpr std::string_view ExpName = "경험치";
inline constexpr std::string_view ChampionCradTypeName = "영웅 카드";
inline constexpr std::string_view SummonerCradTypeName = "소환사 카드";
}  // namespace Terminology

// The screens add to these in their own layer: pictures and sorting.
namespace GoodsExtensions {

int GetGoodsAmount(Goods goods);
// "Gold 1,234" and "Wren x3", or "Gold" and "Wren Champion Card", in the current language.
std::string GetGoodsName(Goods goods, bool includeAmount);
// What a spell, rune or icon turns into when the player has it already; 0 for anything else.
int GetDustOnGrind(Goods goods);

}  // namespace GoodsExtensions

}  // namespace velmor
