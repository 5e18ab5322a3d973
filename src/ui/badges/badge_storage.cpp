/*
 * Turns id lists and check times into preference strings and back. A change to a list first makes
 * sure that the current player's ids are in memory, then writes the whole list under that player's
 * key. Contains and Ids read only what is in memory, so they rely on an earlier load.
 */
#include "ui/badges/badge_storage.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/strings.h"
#include "engine/system/preferences.h"
#include "model/player_state.h"

namespace velmor {

void StoredIds::Load() {
  _ids.clear();
  _loadedUid = G::Uid();
  const std::string text = G::Preferences().GetString(Format(_keyPattern, G::Uid()));
  for (const std::string_view piece : Split(text, ',')) {
    // "3,7," gives 3 and 7; a piece that is not a number is dropped without losing the rest.
    if (const auto id = ParseNumber<int>(Trim(piece))) _ids.push_back(*id);
  }
}

void StoredIds::EnsureLoaded() {
  if (_loadedUid != G::Uid()) Load();
}

bool StoredIds::Add(int id) {
  EnsureLoaded();
  if (Contains(id)) return false;
  _ids.push_back(id);
  Save();
  return true;
}

void StoredIds::Remove(int id) {
  EnsureLoaded();
  std::erase(_ids, id);
  Save();
}

void StoredIds::Clear() {
  // The stored ids need no loading when they are about to be dropped, so only the owner is noted.
  _loadedUid = G::Uid();
  _ids.clear();
  Save();
}

bool StoredIds::Contains(int id) const { return std::ranges::find(_ids, id) != _ids.end(); }

void StoredIds::Save() const {
  std::string text;
  for (const int id : _ids) text += Format("{0},", id);
  G::Preferences().SetString(Format(_keyPattern, G::Uid()), text);
}

// Keeps whole seconds only, so a time read back can be a fraction of a second earlier than the one
// saved.
std::string FormatCheckTime(DateTime time) { return FormatDate(time, "yyyy/MM/dd HH:mm:ss"); }

DateTime ParseCheckTime(std::string_view text) {
  // The written form and nothing else: a date alone, a zone or a fraction of a second reads as nothing.
  constexpr std::string_view kShape = "0000/00/00 00:00:00";
  text = Trim(text);
  const bool isShaped = text.size() == kShape.size() && std::ranges::equal(text, kShape, [](char letter, char shape) {
                          return shape == '0' ? letter >= '0' && letter <= '9' : letter == shape;
                        });
  if (!isShaped) return {};
  // The shape proves only where the digits stand. A time that ParseIso refuses still ends as the
  // default.
  return DateTime::ParseIso(ReplaceAll(ReplaceAll(text, "/", "-"), " ", "T")).value_or(DateTime());
}

}  // namespace velmor
