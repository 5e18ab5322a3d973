// The chest in one of the player's slots. It is locked until its countdown is started, then in progress, and openable
// once the time has passed. At the very tick of `OpenableTime` it is none of the three.
#pragma once

#include "core/records/record.h"
#include "core/time/clock.h"
#include "data/model_namespace.h"

namespace velmor {

struct UserChest {
  VELMOR_RECORD(UserChest);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  // A newly won chest: locked, and with the advertisement offer by the chance that its row gives.
  static UserChest CreateLocked(int chestId);

  bool IsLocked() const { return OpenableTime == Clock::ServiceMinTime(); }
  bool IsOpenable() const { return OpenableTime > Clock::ServiceMinTime() && OpenableTime < Clock::ServiceNow(); }
  bool IsInProgress() const { return OpenableTime > Clock::ServiceMinTime() && OpenableTime > Clock::ServiceNow(); }
  // In gems: one for each ten minutes begun.
  int SkipPrice() const;
  uint8_t CalcAdAppearChance() const;

  void Unlock(DateTime openableTime) { OpenableTime = openableTime; }
  void SkipSOpenProgress() { OpenableTime = Clock::ServiceNow(); }

  int ChestId = 0;
  DateTime OpenableTime;
  uint8_t HasAd = 0;
};

}  // namespace velmor
