/*
 * Finds, sets, counts and lists ids in the 64-bit words. Reads and writes of a single id both go
 * through PlaceOf for the word and mask, and through WordAt for the word's present value.
 */
#include "model/user/flag_words.h"

#include <algorithm>
#include <bit>

namespace velmor {
namespace {

struct FlagPlace {
  uint8_t Word = 0;
  // 0 for an id without a flag.
  uint64_t Bit = 0;
};

// Number 65 has index 64, which is bit 0 of word 1. Word keys are uint8_t, so numbers above 16384
// have no place. The empty place has a zero mask: HasIdFlag then gives false and SetIdFlag changes
// nothing.
FlagPlace PlaceOf(int id) {
  const int index = id > 0 ? EidHelper::GetData(id) - 1 : -1;
  if (index < 0 || !std::in_range<uint8_t>(index / kFlagsPerWord)) return {};
  return {static_cast<uint8_t>(index / kFlagsPerWord), uint64_t{1} << index % kFlagsPerWord};
}

// A missing word reads as 0 and is not added.
uint64_t WordAt(const FlagWords& words, uint8_t key) { return words.ContainsKey(key) ? words[key] : 0; }

}  // namespace

bool HasIdFlag(const FlagWords& words, int id) {
  const FlagPlace place = PlaceOf(id);
  return (WordAt(words, place.Word) & place.Bit) != 0;
}

void SetIdFlag(FlagWords& words, int id, bool isSet) {
  const FlagPlace place = PlaceOf(id);
  const uint64_t before = WordAt(words, place.Word);
  const uint64_t after = isSet ? before | place.Bit : before & ~place.Bit;
  if (after != before) words.Set(place.Word, after);
}

int CountIdFlags(const FlagWords& words) {
  int count = 0;
  for (const auto& [key, word] : words) count += std::popcount(word);
  return count;
}

std::vector<int> GetFlaggedIds(const FlagWords& words, EidHelper::Category category) {
  std::vector<int> ids;
  for (const auto& [key, word] : words) {
    std::ranges::copy(EidHelper::MakeIdsFromFlagData(category, key, word, kFlagsPerWord), std::back_inserter(ids));
  }
  std::ranges::sort(ids);
  return ids;
}

}  // namespace velmor
