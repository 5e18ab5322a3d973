#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// A developer's wishes for the next match. They count only for an account with that permission, and all but the map are
// kept in the preferences.
struct DevContext {
  DevContext() { LoadPvpDevUserInfo(); }

  void LoadPvpDevUserInfo();
  void SavePvpDevUserInfo() const;

  bool IsPvpDevUser = false;
  bool IsAllowAllRatingRange = false;
  int16_t PvpMatchingTargetTierRating = 0;
  // Replaces the battle's map unless empty.
  std::string MapName;
};

}  // namespace velmor
