/*
 * Draws names, countries and icons for made-up players and counts the enabled bots of a tier. A
 * nickname takes two steps: PickNickname chooses a row, then PickLocaleCode weighs that row's
 * countries with a generator of its own. The counts for all tiers are built together from the
 * table and cached in `botsByTier`, which SetDirty clears.
 */
#include "data/rows/bot_user.h"

#include <algorithm>
#include <map>

#include "core/records/json_helper.h"
#include "data/entity_id.h"
#include "data/random_pick.h"
#include "data/rows/levels.h"
#include "data/tables/table_cache.h"

namespace velmor {

template <>
struct Converter<BotLocaleCodeProbs> {
  // The pair is written by position and not by field name, so the order, code first and weight
  // second, is the format that FromJson relies on.
  static Json ToJson(const BotLocaleCodeProbs& item) {
    return Json::Array{JsonHelper::ToJson(item.LocaleCode), item.Weight};
  }

  static BotLocaleCodeProbs FromJson(const Json& json) {
    // Anything but an array reads as a default item, whose weight is 0. An array must have exactly
    // two elements.
    if (!json.IsArray()) return {};
    const Json::Array& pair = json.AsArray();
    if (pair.size() != 2) json.Fail("BotLocaleCodeProbs");
    return {JsonHelper::FromJson<LocaleCode>(pair[0]), pair[1].AsInt()};
  }
};

namespace {

// The enabled bots of every tier that a bot is in, not only of the tiers up to the highest: after a patch that adds
// tiers and leaves the bots as they are, the bots of the new tiers are found all the same.
constinit TableCache<BotUser, std::map<int, int>> botsByTier;

}  // namespace

VELMOR_FIELDS(BotLocaleCodeProbs, LocaleCode, Weight);

VELMOR_FIELDS(BotNickname, (Id, EidCategory{EidHelper::Category::BotNickname}), Name, LocaleCodeProbs);

VELMOR_FIELDS(BotUser, (Id, EidCategory{EidHelper::Category::BotUser}), IsEnable, (BotDeckId, Refers{"BotDeck"}),
              (AiId, Refers{"Ai"}), (PlayerIconIds, Refers{"PlayerIcon"}), TierLevel);

VELMOR_FIELDS(BotUserCardLevel, (Id, EidCategory{EidHelper::Category::BotUserCardLevel}), TierRatingMin, TierRatingMax,
              MinCardLevel, MaxCardLevel, MinUserLevel);

LocaleCode BotNickname::PickLocaleCode(std::span<const BotLocaleCodeProbs> items) {
  const BotLocaleCodeProbs* picked = PickWeighted(BotNameRandom::Get(), items, &BotLocaleCodeProbs::Weight);
  return picked ? picked->LocaleCode : LocaleCode::Global;
}

namespace {

const BotNickname* PickNickname() {
  const std::vector<int> ids = BotNickname::Table().Keys();
  const int* id = PickUniform<int>(ids);
  return id ? &BotNickname::Table()[*id] : nullptr;
}

}  // namespace

BotNickname::NameAndLocale BotNickname::GetRandomBotNicknameAndLocale() {
  const BotNickname* row = PickNickname();
  // An empty table gives an empty name with `Global`, and no country is drawn.
  if (!row) return {};
  return {row->Name, PickLocaleCode(row->LocaleCodeProbs)};
}

std::string BotNickname::GetRandomBotNickname() {
  const BotNickname* row = PickNickname();
  return row ? row->Name : "";
}

int BotUser::GetBotUserBaseInfoCount(int tierLevel) {
  // The qualifier is needed because the field BotUser::TierLevel hides the type of the same name.
  // A tier outside the ladder counts 0 even if bots are assigned to it.
  if (tierLevel < 1 || tierLevel > velmor::TierLevel::MaxLevel()) return 0;
  const std::map<int, int>& counts = botsByTier.Get([] {
    std::map<int, int> byTier;
    // A disabled bot adds 0 but still creates its tier's entry. One enabled and two disabled bots
    // in a tier give 1, and two disabled ones alone give 0.
    for (const BotUser& bot : Table()) byTier[bot.TierLevel] += bot.IsEnable ? 1 : 0;
    return byTier;
  });
  // The cached map is const, so the lookup cannot add an entry; a tier that no bot is in is
  // missing from it and counts 0.
  const auto found = counts.find(tierLevel);
  return found == counts.end() ? 0 : found->second;
}

void BotUser::SetDirty() { botsByTier.Forget(); }

int BotUser::GetRandomPlayerIcon(std::span<const int> playerIcons) {
  const int* icon = PickUniform(playerIcons);
  return icon ? *icon : 0;
}

}  // namespace velmor
