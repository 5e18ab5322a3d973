#include "data/rows/bot_user.h"

#include <algorithm>

#include "core/records/json_helper.h"
#include "data/random_pick.h"
#include "data/rows/levels.h"

namespace velmor {

template <>
struct Converter<BotLocaleCodeProbs> {
  static Json ToJson(const BotLocaleCodeProbs& item) {
    return Json::Array{JsonHelper::ToJson(item.LocaleCode), item.Weight};
  }

  static BotLocaleCodeProbs FromJson(const Json& json) {
    if (!json.IsArray()) return {};
    const Json::Array& pair = json.AsArray();
    if (pair.size() != 2) json.Fail("BotLocaleCodeProbs");
    return {JsonHelper::FromJson<LocaleCode>(pair[0]), pair[1].AsInt()};
  }
};

namespace {

// Each of `count` equally likely, by a draw for each of them of which the smallest wins.
size_t PickOneOf(size_t count) {
  return static_cast<size_t>(RandomUtility::GetIndexOfSmallestDraw(G::Random(), static_cast<int>(count)));
}

}  // namespace

VELMOR_FIELDS(BotLocaleCodeProbs, LocaleCode, Weight);

VELMOR_FIELDS(BotNickname, Id, Name, LocaleCodeProbs);

VELMOR_FIELDS(BotUser, Id, IsEnable, (BotDeckId, Refers{"BotDeck"}), (AiId, Refers{"Ai"}),
              (PlayerIconIds, Refers{"PlayerIcon"}), TierLevel);

VELMOR_FIELDS(BotUserCardLevel, Id, TierRatingMin, TierRatingMax, MinCardLevel, MaxCardLevel, MinUserLevel);

LocaleCode BotNickname::PickLocaleCode(std::span<const BotLocaleCodeProbs> items) {
  const BotLocaleCodeProbs* picked = PickWeighted(items, &BotLocaleCodeProbs::Weight);
  return picked ? picked->LocaleCode : LocaleCode::Global;
}

BotNickname::NameAndLocale BotNickname::GetRandomBotNicknameAndLocale() {
  const std::vector<int> ids = Table().Keys();
  if (ids.empty()) return {};
  const BotNickname& row = Table()[ids[PickOneOf(ids.size())]];
  return {row.Name, PickLocaleCode(row.LocaleCodeProbs)};
}

int BotUser::GetBotUserBaseInfoCount(int tierLevel) {
  if (tierLevel < 1 || tierLevel > velmor::TierLevel::MaxLevel()) return 0;
  return static_cast<int>(
      std::ranges::count_if(Table(), [&](const BotUser& bot) { return bot.IsEnable && bot.TierLevel == tierLevel; }));
}

int BotUser::GetRandomPlayerIcon(std::span<const int> playerIcons) {
  return playerIcons.empty() ? 0 : playerIcons[PickOneOf(playerIcons.size())];
}

}  // namespace velmor
