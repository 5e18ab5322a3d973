#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/locale/locale_code.h"
#include "core/math/random.h"
#include "data/tables/table_row.h"

// The made-up players who stand in when nobody is waiting for a match. A bot is put together from an account, a name
// with a country to suit it, and card levels that fit the rating.
namespace velmor {

// In JSON: ["KR", 30].
struct BotLocaleCodeProbs {
  VELMOR_RECORD(BotLocaleCodeProbs);

  velmor::LocaleCode LocaleCode{};
  int Weight = 0;
};

// The draws of the bots' countries, which no other draw moves on.
struct BotNameDraws;
using BotNameRandom = OwnRandom<BotNameDraws>;

struct BotNickname : TableRow<BotNickname> {
  VELMOR_RECORD(BotNickname);

  struct NameAndLocale {
    std::string Name;
    LocaleCode Locale = LocaleCode::Global;
  };

  // By weight, `Global` when nothing has any.
  static LocaleCode PickLocaleCode(std::span<const BotLocaleCodeProbs> items);
  // Each row equally likely, by a draw from the shared generator per row. The name is empty when the table is.
  static NameAndLocale GetRandomBotNicknameAndLocale();
  // The same without the country, which is then not drawn.
  static std::string GetRandomBotNickname();

  int Id = 0;
  std::string Name;
  std::vector<BotLocaleCodeProbs> LocaleCodeProbs;
};

struct BotUser : TableRow<BotUser> {
  VELMOR_RECORD(BotUser);

  // How many enabled bots the tier has.
  static int GetBotUserBaseInfoCount(int tierLevel);
  // Forgets the counts by tier.
  static void SetDirty();
  // 0 when there is none to choose from.
  static int GetRandomPlayerIcon(std::span<const int> playerIcons);

  int Id = 0;
  bool IsEnable = false;
  int BotDeckId = 0;
  int AiId = 0;
  std::vector<int> PlayerIconIds;
  uint8_t TierLevel = 0;
};

struct BotUserCardLevel : TableRow<BotUserCardLevel> {
  VELMOR_RECORD(BotUserCardLevel);

  int Id = 0;
  int TierRatingMin = 0;
  int TierRatingMax = 0;
  uint8_t MinCardLevel = 0;
  uint8_t MaxCardLevel = 0;
  uint8_t MinUserLevel = 0;
};

}  // namespace velmor
