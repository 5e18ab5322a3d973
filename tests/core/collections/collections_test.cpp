/*
 * Pins down the edge cases of the collection helpers: ties, empty input, ranges that overflow, and
 * which operations on a nested map change it.
 */
#include <gmock/gmock.h>

#include "core/collections/algorithms.h"
#include "core/collections/fixed_sized_queue.h"
#include "core/collections/multi_key_dictionary.h"

namespace velmor {
namespace {

using testing::ElementsAre;

TEST(Algorithms, TheFirstOfEqualExtremesWins) {
  const std::vector<int> keys{3, 7, 1, 7, 1};
  int calls = 0;
  // Addresses are compared because the values cannot tell the 7 at index 1 from the one at index
  // 3. The counter shows that the key is computed once per element.
  EXPECT_EQ(&MaxBy(keys, [&](int key) { return ++calls, key; }), &keys[1]);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(&MinBy(keys, std::identity()), &keys[2]);
  EXPECT_EQ(&MinBy(keys, std::identity(), std::greater()), &keys[1]);
  EXPECT_EQ(MaxBy(std::vector<std::string>{"ab", "cd"}, &std::string::size), "ab");
  EXPECT_THAT([] { MaxBy(std::vector<int>(), std::identity()); },
              testing::ThrowsMessage<std::logic_error>("Sequence contains no elements"));
}

TEST(Algorithms, SubArrayChecksItsRange) {
  const std::vector<int> data{1, 2, 3};
  EXPECT_THAT(SubArray(data, 1, 2), ElementsAre(2, 3));
  // The last pair overflows an int when its two numbers are added, so the range check must not
  // rely on a plain int sum.
  for (const auto& [index, length] : {std::pair{2, 2}, {-1, 1}, {0, -1}, {INT32_MAX, INT32_MAX}}) {
    EXPECT_THROW(SubArray(data, index, length), std::out_of_range);
  }
}

TEST(Algorithms, PairsCompareInEitherOrder) {
  EXPECT_TRUE(UnOrderedEquals<int>({1, 2}, {2, 1}));
  EXPECT_FALSE(UnOrderedEquals<int>({1, 2}, {1, 3}));
}

TEST(FixedSizedQueue, KeepsTheNewest) {
  FixedSizedQueue<int> queue(3);
  for (int item = 1; item <= 5; ++item) queue.Enqueue(item);
  EXPECT_THAT(queue.ToArray(), ElementsAre(3, 4, 5));
}

TEST(MultiKeyDictionary, OnlyIndexingAddsAnInnerMap) {
  MultiKeyDictionary<int, std::string, int> counts;
  EXPECT_FALSE(counts.ContainsKey(1, "a"));
  EXPECT_TRUE(counts.empty());
  counts[1]["a"] = 4;
  EXPECT_TRUE(counts.ContainsKey(1, "a"));
  EXPECT_EQ(GetValueOrDefault(counts[1], "a", -1), 4);
  // Indexing with 2 adds an empty inner map even though the value is only read, hence the size of
  // 2 below.
  EXPECT_EQ(GetValueOrDefault(counts[2], "a", -1), -1);
  EXPECT_EQ(counts.size(), 2u);
}

}  // namespace
}  // namespace velmor
