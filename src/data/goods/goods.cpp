/*
 * Converts goods to and from their short text, which is also their JSON form, and checks that the
 * rows they name exist. One table of forms drives all of it: parsing searches it by letter,
 * writing and validation by type. A type without a form is therefore written as an empty string
 * and passes validation.
 */
#include "data/goods/goods.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/text/strings.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/player_icon.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"

namespace velmor {
namespace {

constexpr std::string_view kNone = "None";

struct GoodsForm {
  GoodsType Type;
  std::string_view Letter;
  // The table that `Value` points into; null for a currency.
  const RecordType* RowType = nullptr;
};

constexpr GoodsForm kForms[] = {
    {GoodsType::SummonerCard, "S", &SummonerCard::kRecordType},
    {GoodsType::ChampionCard, "C", &ChampionCard::kRecordType},
    {GoodsType::SpellCard, "K", &SpellCard::kRecordType},
    {GoodsType::Gold, "G"},
    {GoodsType::Gem, "M"},
    {GoodsType::Dust, "D"},
    {GoodsType::Rune, "R", &Rune::kRecordType},
    {GoodsType::Exp, "E"},
    {GoodsType::Chest, "T", &Chest::kRecordType},
    {GoodsType::PlayerIcon, "P", &PlayerIcon::kRecordType},
};

// Searches by whichever member it is given, so one function serves both directions. Null when no
// form matches.
template <class Key>
const GoodsForm* FindForm(Key GoodsForm::* member, Key key) {
  const auto found = std::ranges::find(kForms, key, member);
  return found == std::end(kForms) ? nullptr : found;
}

bool ComesInCopies(GoodsType type) { return type == GoodsType::SummonerCard || type == GoodsType::ChampionCard; }

}  // namespace

template <>
struct Converter<Goods> {
  static Json ToJson(const Goods& goods) { return goods.ToString(); }

  static Goods FromJson(const Json& json) {
    // Anything but a string, and the empty string too, reads as empty goods; only a text that does
    // not parse is an error.
    if (!json.IsString() || json.AsString().empty()) return {};
    const std::optional<Goods> goods = Goods::TryParse(json.AsString());
    if (!goods) json.Fail("GoodsJsonConverter:" + json.AsString());
    return *goods;
  }
};

VELMOR_FIELDS(Goods, Type, Value, ValueExtra);

// "G:500" becomes {Gold, 500, 0}, "T:7" becomes {Chest, 7, 1} and "S:100001:3" becomes
// {SummonerCard, 100001, 3}. An unknown letter, or a missing or unreadable number, gives nothing.
std::optional<Goods> Goods::TryParse(std::string_view text) {
  const std::vector<std::string_view> tokens = Split(text, ':');
  if (tokens[0] == kNone) return Empty();
  const GoodsForm* form = FindForm(&GoodsForm::Letter, tokens[0]);
  if (!form || tokens.size() < 2) return std::nullopt;

  const std::optional<int> value = ParseNumber<int>(Trim(tokens[1]));
  if (!value) return std::nullopt;
  // Only cards carry a count in their text, so a third part is ignored here. A chest is always
  // one.
  if (!ComesInCopies(form->Type)) return Goods{form->Type, *value, form->Type == GoodsType::Chest ? 1 : 0};

  // A card without a count is a single copy. The cast below wraps larger counts: 40000 turns into
  // -25536.
  const std::optional<int> count = tokens.size() > 2 ? ParseNumber<int>(Trim(tokens[2])) : 1;
  if (!count) return std::nullopt;
  // The server keeps card counts in 16 bits.
  return Goods{form->Type, *value, static_cast<int16_t>(*count)};
}

// Stops at the first faulty piece. A piece "None" is valid and adds empty goods to the list.
bool Goods::TryParseMultiple(std::string_view text, std::vector<Goods>& list) {
  list.clear();
  for (const std::string_view piece : Split(text, '|')) {
    const std::optional<Goods> goods = TryParse(Trim(piece));
    if (!goods) return false;
    list.push_back(*goods);
  }
  return true;
}

std::string Goods::ToString() const {
  if (Type == GoodsType::None) return std::string(kNone);
  const GoodsForm* form = FindForm(&GoodsForm::Type, Type);
  if (!form) return "";
  if (ComesInCopies(Type)) return fmt::format("{}:{}:{}", form->Letter, Value, ValueExtra);
  // A chest's count is not written, so a chest that holds 3 reads back as 1.
  return fmt::format("{}:{}", form->Letter, Value);
}

void Goods::OnValidate(const std::function<void(const std::string&)>& errorCallback,
                       const std::function<bool(const RecordType& rowType, int id)>& dataLookup) const {
  const GoodsForm* form = FindForm(&GoodsForm::Type, Type);
  // Currencies have no row type, so their amount is never looked up as an id.
  if (form && form->RowType && !dataLookup(*form->RowType, Value)) {
    errorCallback(fmt::format("Goods has a broken link to {}[{}]", form->RowType->Name, Value));
  }
}

}  // namespace velmor
