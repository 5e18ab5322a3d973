/*
 * Keeps a developer's matchmaking wishes in the preferences, as integers under keys that loading
 * and saving share. Constructing a `DevContext` loads them, but a change is kept only once
 * `SavePvpDevUserInfo` is called.
 */
#include "net/session/dev_context.h"

#include "engine/system/preferences.h"

namespace velmor {
namespace {

constexpr std::string_view kDevUserKey = "PvpMatchingDevUser";
constexpr std::string_view kAllRatingsKey = "PvpMatchingAllowAllRatingRange";
constexpr std::string_view kTargetRatingKey = "PvpMatchingTargetTierRating";
constexpr int kDefaultTargetRating = 250;

}  // namespace

void DevContext::LoadPvpDevUserInfo() {
  const Preferences& preferences = G::Preferences();
  // Just 1 reads as true. With nothing stored, the developer mode is off, all ratings are allowed
  // and the target is 250.
  IsPvpDevUser = preferences.GetInt(kDevUserKey, 0) == 1;
  IsAllowAllRatingRange = preferences.GetInt(kAllRatingsKey, 1) == 1;
  PvpMatchingTargetTierRating = static_cast<int16_t>(preferences.GetInt(kTargetRatingKey, kDefaultTargetRating));
}

void DevContext::SavePvpDevUserInfo() const {
  Preferences& preferences = G::Preferences();
  preferences.SetInt(kDevUserKey, IsPvpDevUser);
  preferences.SetInt(kAllRatingsKey, IsAllowAllRatingRange);
  preferences.SetInt(kTargetRatingKey, PvpMatchingTargetTierRating);
}

}  // namespace velmor
