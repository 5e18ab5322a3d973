#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/record.h"
#include "data/data_namespace.h"

namespace velmor {

// `GemCash` and `GemEvent` are the bought and the given gems that the model keeps apart. They have no text form.
VELMOR_ENUM(GoodsType, uint8_t, None = 0, SummonerCard = 1, ChampionCard = 2, SpellCard = 3, Gold = 11, Gem = 12,
            Dust = 13, GemCash = 14, GemEvent = 15, Rune = 20, Exp = 30, Chest = 40, PlayerIcon = 50);

// Anything that the game gives, sells or charges. Tables and JSON write it as a short text: "G:500" is 500 gold and
// "S:100001:3" three copies of a summoner card. The other letters are C champion, K spell, M gem, D dust, R rune,
// E experience, T chest and P player icon. `Goods{}` is nothing.
struct Goods {
  VELMOR_RECORD(Goods);
  static constexpr RecordNamespace kRecordNamespace = kDataNamespace;

  static constexpr Goods SummonerCard(int id, int count) { return {GoodsType::SummonerCard, id, count}; }
  static constexpr Goods ChampionCard(int id, int count) { return {GoodsType::ChampionCard, id, count}; }
  static constexpr Goods SpellCard(int id) { return {GoodsType::SpellCard, id}; }
  static constexpr Goods Chest(int id) { return {GoodsType::Chest, id, 1}; }
  static constexpr Goods Gold(int amount) { return {GoodsType::Gold, amount}; }
  static constexpr Goods Gem(int amount) { return {GoodsType::Gem, amount}; }
  static constexpr Goods Dust(int amount) { return {GoodsType::Dust, amount}; }
  static constexpr Goods Exp(int amount) { return {GoodsType::Exp, amount}; }
  static constexpr Goods Rune(int id) { return {GoodsType::Rune, id}; }
  static constexpr Goods PlayerIcon(int id) { return {GoodsType::PlayerIcon, id}; }
  static constexpr Goods Empty() { return {}; }

  static std::optional<Goods> TryParse(std::string_view text);
  // Reads "G:10 | M:5". After a failure `list` holds the goods before the faulty one.
  [[nodiscard]] static bool TryParseMultiple(std::string_view text, std::vector<Goods>& list);
  std::string ToString() const;

  // Reports it when this names a row that `dataLookup` does not know.
  void OnValidate(const std::function<void(const std::string&)>& errorCallback,
                  const std::function<bool(const RecordType& rowType, int id)>& dataLookup) const;

  GoodsType Type{};
  int Value = 0;       // The amount of a currency, otherwise a row's id.
  int ValueExtra = 0;  // How many cards or chests.
};

}  // namespace velmor

// The bits of the type's number, the value and the count, or-ed together: {SummonerCard, 4, 2} hashes to 7.
template <>
struct std::hash<velmor::Goods> {
  size_t operator()(const velmor::Goods& goods) const noexcept {
    return static_cast<uint32_t>(static_cast<int>(goods.Type) | goods.Value | goods.ValueExtra);
  }
};
