// The single values of a player's account: who they are, what they can spend and how far they have come. All times are
// service times. The order of the members is their order on the wire, and their names are used in change sets.
#pragma once

#include <optional>
#include <string>

#include "core/locale/language_code.h"
#include "core/locale/locale_code.h"
#include "data/enums/user_tutorial.h"
#include "tracking/trackable_poco.h"

namespace velmor {

// Who may use the developer tools online.
VELMOR_ENUM(UserPermission, uint8_t, Normal = 0, Tester = 2, Administrator, Developer, TestBot);
VELMOR_ENUM(UserStatus, uint8_t, Normal, Unregistered, Banned);

struct UserData {
  VELMOR_RECORD(UserData);

  int GetGem() const;

  std::optional<std::string> Name;
  uint8_t AccountType = 0;
  std::optional<std::string> RegisterCountry;  // Decides which festivals apply.
  std::optional<std::string> PlatformCode;
  velmor::LanguageCode LanguageCode{};  // As the server keeps it; the language shown is a local setting.
  std::optional<std::string> EncFacebookId;
  std::optional<std::string> EncPhotoUrl;
  UserPermission Permission{};
  DateTime DayChangeTime;
  uint8_t RemainGoldRewardCount = 0;  // Ranked wins that still pay gold today.
  uint8_t Level = 0;
  int Exp = 0;  // Since the account began.
  int Gold = 0;
  int GemCash = 0;   // Bought gems, which are spent first.
  int GemEvent = 0;  // All other gems.
  int Dust = 0;
  uint8_t TierLevel = 0;
  uint8_t HighestTierLevel = 0;
  int16_t TierRating = 0;
  int16_t HighestTierRating = 0;
  int16_t ConsecutiveGameResult = 0;  // Wins in a row, or losses as a negative number.
  int MainSummonerId = 0;
  int16_t ChestRewardCycleIndex = 0;
  uint8_t HonorChestPoint = 0;
  int GuildId = 0;  // 0 without a guild.
  int LastPostId = 0;
  int Win = 0;
  int PlayTime = 0;
  UserTutorial Tutorial{};
  DateTime LastShopRefreshTime;
  int PlayerIconId = 0;
  DateTime RegisterTime;
  std::optional<std::string> Tag;
  int DonationCount = 0;
  DateTime LastShopAdWatchTime;
  DateTime LastGuildUnregisterTime;
  DateTime LastDonationRequestTime;
  velmor::LocaleCode LocaleCode{};
};

using TrackableUserData = TrackablePoco<UserData>;

}  // namespace velmor
