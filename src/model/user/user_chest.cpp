/*
 * Creates locked chests and prices the skipping of their wait.
 */
#include "model/user/user_chest.h"

#include "core/math/numeric.h"
#include "core/math/random.h"
#include "data/rows/chest.h"

namespace velmor {
namespace {

constexpr double kMinutesPerGem = 10;

}  // namespace

VELMOR_FIELDS(UserChest, ChestId, OpenableTime, HasAd);

UserChest UserChest::CreateLocked(int chestId) {
  // The chest's id must be set before the roll, which looks up its row.
  UserChest chest{.ChestId = chestId, .OpenableTime = Clock::ServiceMinTime()};
  chest.HasAd = chest.CalcAdAppearChance();
  return chest;
}

// A locked chest is priced for its full UnlockTime, in seconds. With 25 minutes left, 2.5 rounds
// up to 3 gems; time already past gives 0.
int UserChest::SkipPrice() const {
  const TimeSpan left =
      IsLocked() ? TimeSpan::FromSeconds(Chest::Table()[ChestId].UnlockTime) : OpenableTime - Clock::ServiceNow();
  return std::max(0, CeilToInt(left.TotalMinutes() / kMinutesPerGem));
}

// Rolls anew on each call, giving 1 or 0.
uint8_t UserChest::CalcAdAppearChance() const {
  return RandomUtility::GetRandomDouble() < static_cast<double>(Chest::Table()[ChestId].AdAppearChance);
}

}  // namespace velmor
