/*
 * Checks the random helpers against a fixture generator seeded with 7 and, where an exact result
 * matters, against a second `Random` started from the same seed. GoogleTest builds a new fixture
 * for each test, so the helpers begin at the first draw of that seed. A match between the next
 * `GetRandomDouble()` and `Random(7).NextDouble()` therefore shows that the step before it took
 * nothing from the shared generator. Where no single value can be predicted, a test draws many
 * times and looks at the set or the mean of the results.
 */
#include "core/math/random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/service.h"
#include "core/time/manual_time_source.h"

namespace velmor {
namespace {

using namespace RandomUtility;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

VELMOR_ENUM(Suit, int, Swords, Cups, Coins);

class RandomTest : public testing::Test {
 protected:
  static constexpr int kDraws = 10'000;

  Service<Random> _random{7};
};

TEST_F(RandomTest, IntegersCoverTheHalfOpenRange) {
  std::set<int> seen;
  for (int draw = 0; draw < kDraws; ++draw) seen.insert(GetRandomInt(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(GetRandomIndex(0), 0);
  // This range spans 4294967295 values, more than a signed 32-bit integer holds, so a width worked
  // out in `int` would overflow.
  EXPECT_LT(GetRandomInt(INT32_MIN, INT32_MAX), INT32_MAX);
  EXPECT_THROW(GetRandomInt(5, 2), std::invalid_argument);
}

TEST_F(RandomTest, ARangeIsDrawnUnlessAnEndIsZeroAndItIsNotRising) {
  EXPECT_TRUE(IsValidMinMax(0, 1));
  EXPECT_TRUE(IsValidMinMax(65536, 65536));
  EXPECT_FALSE(IsValidMinMax(0, 0));
  EXPECT_FALSE(IsValidMinMax(3, 0));
  EXPECT_TRUE(IsValidMinMax(5, 2));
}

TEST_F(RandomTest, RandomRoundingKeepsTheMean) {
  for (float count : {2.3f, -0.5f, 4.0f}) {
    double sum = 0;
    for (int draw = 0; draw < kDraws; ++draw) sum += GetRandomCount(count);
    // A count of 2.3 that becomes 2 or 3 has a standard deviation near 0.46, so the mean of 10,000
    // draws strays by about 0.005 and the tolerance is four times that.
    EXPECT_NEAR(sum / kDraws, count, 0.02);
  }
}

// The fraction is compared with a double draw narrowed to a float, so a count of exactly that float rounds down and
// the next float above it rounds up.
TEST_F(RandomTest, RandomRoundingComparesTheFractionWithANarrowedDoubleDraw) {
  for (uint64_t seed : {7u, 8u, 9u, 10u}) {
    const auto draw = static_cast<float>(Random(seed).NextDouble());
    Service<Random> random{seed};
    EXPECT_EQ(GetRandomCount(draw), 0) << seed;
    // The first count used up a draw, so the second one needs a new generator at the same seed.
    Service<Random> again{seed};
    EXPECT_EQ(GetRandomCount(std::nextafter(draw, 1.0f)), 1) << seed;
  }
}

struct TestDraws;

TEST_F(RandomTest, AGeneratorOfItsOwnIsSeededByTheLocalClocksMillisecond) {
  Service<ManualTimeSource, TimeSource> time{DateTime::FromCalendar(2024, 3, 1, 23, 50) +
                                             TimeSpan::FromMilliseconds(437)};
  // Nine hours move 23:50 into the next day but leave the millisecond at 437, which is the
  // expected seed.
  time->SetLocalOffset(TimeSpan::FromHours(9));
  OwnRandom<TestDraws> own;
  EXPECT_EQ(own.NextBits(), Random(437).NextBits());

  Service<OwnRandom<TestDraws>> seeded{9u};
  EXPECT_EQ(OwnRandom<TestDraws>::Get().NextBits(), Random(9).NextBits());
  EXPECT_EQ(GetRandomDouble(), Random(7).NextDouble());
}

TEST_F(RandomTest, ACertainRollDrawsNothing) {
  EXPECT_TRUE(RollDice(1));
  EXPECT_EQ(GetRandomDouble(), Random(7).NextDouble());
  EXPECT_FALSE(RollDice(0));
}

TEST_F(RandomTest, ThePickWithADrawEachTakesTheSmallestDraw) {
  Random same(7);
  std::vector<double> draws(4);
  for (double& draw : draws) draw = same.NextDouble();
  const auto smallest = std::ranges::min_element(draws) - draws.begin();
  Random dice(7);
  EXPECT_EQ(GetIndexOfSmallestDraw(dice, 4), smallest);
  // Four picks took four draws, so both generators are in step again; the pick from nothing below
  // must not disturb that.
  EXPECT_EQ(dice.NextDouble(), same.NextDouble());
  EXPECT_EQ(GetIndexOfSmallestDraw(dice, 0), 0);
  EXPECT_EQ(dice.NextDouble(), same.NextDouble());
  // Only the generator that it is given.
  EXPECT_EQ(GetRandomDouble(), Random(7).NextDouble());
}

TEST_F(RandomTest, ShufflingReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // With six equally likely orders, the chance that 200 shuffles miss one is about 1 in 10^15.
  for (int draw = 0; draw < 200; ++draw) orders.insert(Shuffle(std::array{1, 2, 3}));
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(RandomTest, EnumMembersAreDrawnOnceEach) {
  // Nine are asked for, but with Cups excluded only two members remain, and none is repeated to
  // fill the count.
  EXPECT_THAT(GetRandomEnumValues<Suit>(9, {Suit::Cups}), UnorderedElementsAre(Suit::Swords, Suit::Coins));
  EXPECT_EQ(GetRandomEnumValues<Suit>(2).size(), 2u);
  EXPECT_TRUE(GetRandomEnumValue<Suit>());
}

}  // namespace
}  // namespace velmor
