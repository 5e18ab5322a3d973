/*
 * Packs a category and a number into one id and takes them apart again. The category picks the
 * range when packing, and the size of the id picks it when unpacking.
 */
#include "data/entity_id.h"

namespace velmor::EidHelper {
namespace {

struct IdRange {
  int FirstCategory;
  int Capacity;
};

// Small ids end at 999 x 10000 + 9999 = 9999999, and category 1001 starts at 10000000, so a medium
// capacity is also the bound between the two.
constexpr IdRange kSmall{0, 10'000}, kMedium{1000, 10'000'000}, kLarge{2000, 100'000'000};

IdRange RangeOf(Category category) {
  const int number = static_cast<int>(category);
  if (number >= kLarge.FirstCategory) return kLarge;
  return number >= kMedium.FirstCategory ? kMedium : kSmall;
}

IdRange RangeOf(int eid) {
  if (eid >= kLarge.Capacity) return kLarge;
  return eid >= kMedium.Capacity ? kMedium : kSmall;
}

// Ids can be made of numbers from outside, so the arithmetic wraps like the server's.
int MultiplyAdd(int a, int b, int c) { return static_cast<int>(int64_t{a} * b + c); }

}  // namespace

int MakeId(Category category, int data) {
  const IdRange range = RangeOf(category);
  return MultiplyAdd(static_cast<int>(category) - range.FirstCategory, range.Capacity, data);
}

Category GetCategory(int eid) {
  const IdRange range = RangeOf(eid);
  return static_cast<Category>(eid / range.Capacity + range.FirstCategory);
}

int GetData(int eid) { return eid % RangeOf(eid).Capacity; }

// The number's digits are type, two for rarity and two for tier: type 3, rarity 2 and tier 5 make
// 30205, and the id 10030205.
int GetChestId(ChestType chestType, ChestRarityType rarity, uint8_t tier) {
  const int rarityAndTier = static_cast<uint8_t>(rarity) * 100 + tier;
  return MakeId(Category::Chest, MultiplyAdd(static_cast<int>(chestType), 10'000, rarityAndTier));
}

std::vector<int> MakeIdsFromFlagData(Category category, uint8_t groupNo, uint64_t data, int dataPerGroup) {
  std::vector<int> ids;
  for (int i = 0; i < dataPerGroup; ++i) {
    // The remainder keeps the shift below 64, since a longer one is undefined. With 64 per group,
    // bit 0 of group 1 is number 65.
    if ((data >> (i % 64)) & 1) ids.push_back(MakeId(category, MultiplyAdd(groupNo, dataPerGroup, i + 1)));
  }
  return ids;
}

}  // namespace velmor::EidHelper
