// A set of ids of one category, kept as 64-bit words so that a whole collection costs a few bytes. The id numbered n
// is bit (n - 1) % 64 of word (n - 1) / 64; an id numbered below 1 has no flag.
#pragma once

#include "data/entity_id.h"
#include "tracking/trackable_dictionary.h"

namespace velmor {

using FlagWords = TrackableDictionary<uint8_t, uint64_t>;

inline constexpr int kFlagsPerWord = 64;

bool HasIdFlag(const FlagWords& words, int id);
// Writes the word only when it changes.
void SetIdFlag(FlagWords& words, int id, bool isSet = true);
int CountIdFlags(const FlagWords& words);
// Ascending.
std::vector<int> GetFlaggedIds(const FlagWords& words, EidHelper::Category category);

}  // namespace velmor
