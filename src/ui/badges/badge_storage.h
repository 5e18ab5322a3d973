// The forms in which the badges keep their state in the preferences. Whatever does not parse reads as nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"

namespace velmor {

// A set of ids that is saved whenever it changes. A change for a player other than the one it was loaded for loads
// that player's ids first, so that one account's ids are never written under another's.
class StoredIds {
 public:
  // `keyPattern` is formatted with the player's uid.
  explicit StoredIds(std::string keyPattern) : _keyPattern(std::move(keyPattern)) {}

  void Load();
  // False when the id was there already.
  bool Add(int id);
  void Remove(int id);
  void Clear();

  bool Contains(int id) const;
  const std::vector<int>& Ids() const { return _ids; }

 private:
  void Save() const;

  // Loads them unless they are the current player's.
  void EnsureLoaded();

  std::string _keyPattern;
  std::vector<int> _ids;
  std::optional<int> _loadedUid;
};

std::string FormatCheckTime(DateTime time);
// The earliest time there is when the text is anything else.
DateTime ParseCheckTime(std::string_view text);

}  // namespace velmor
