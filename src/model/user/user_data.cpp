/*
 * Lists the user's fields for the record and adds up the two kinds of gems, which are stored
 * apart.
 */
#include "model/user/user_data.h"

#include "model/saturate.h"

namespace velmor {

VELMOR_FIELDS(UserData, Name, AccountType, RegisterCountry, PlatformCode, LanguageCode, EncFacebookId, EncPhotoUrl,
              Permission, DayChangeTime, RemainGoldRewardCount, Level, Exp, Gold, GemCash, GemEvent, Dust, TierLevel,
              HighestTierLevel, TierRating, HighestTierRating, ConsecutiveGameResult, MainSummonerId,
              ChestRewardCycleIndex, HonorChestPoint, GuildId, LastPostId, Win, PlayTime, Tutorial, LastShopRefreshTime,
              PlayerIconId, RegisterTime, Tag, DonationCount, LastShopAdWatchTime, LastGuildUnregisterTime,
              LastDonationRequestTime, LocaleCode);

// One operand is widened before the addition, so 2,000,000,000 + 1,000,000,000 gives the int
// maximum, 2,147,483,647, and not a negative balance.
int UserData::GetGem() const { return Saturate(int64_t{GemCash} + GemEvent); }

}  // namespace velmor
