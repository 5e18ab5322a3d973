// What a login asks of the battle screens, which lie in a later layer. Each owner installs itself as
// `Installed<Interface>`; the login reads them with `GetOrDefault`.
#pragma once

#include <optional>
#include <vector>

#include "protocol/room/battle_records.h"

namespace velmor {

// Warms up, behind the loading bar, what the first battle will need.
class BattlePreloader {
 public:
  virtual ~BattlePreloader() = default;

  virtual void StartPreloadExtraObjects() {}
  // The extras, and the main deck's skill descriptions, bodies and effects.
  virtual void StartPreloadingToSpeedUp() {}
  virtual bool IsPreloadingMainDeck() const { return false; }
  virtual void StopPreloadingToSpeedUp() {}
};

// The list of past battles.
class BattleRecordStore {
 public:
  virtual ~BattleRecordStore() = default;

  // Reads the signed-in player's list from the disk, and gives the latest start time in it.
  virtual std::optional<DateTime> LoadStoredRecords() { return std::nullopt; }
  // Appends the server's newer records, if any, and drops what is too old or too many.
  virtual void MergeServerRecords(const std::vector<BattleRecord>& /*records*/) {}
};

}  // namespace velmor
