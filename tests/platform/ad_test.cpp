/*
 * Shows one shop advertisement that is watched to the end and one that is cut short, and checks
 * that only the first pays the reward and that a missing failure callback does no harm.
 */
#include <gmock/gmock.h>

#include "support/platform/platform_test.h"

namespace velmor {
namespace {

using AdTest = PlatformTest;

TEST_F(AdTest, AProviderReportsOneOutcomeAndCallbacksMayBeMissing) {
  constexpr auto kPlacement = AdService::Placement::ShopTodayAd;
  int rewards = 0;
  ASSERT_TRUE(G::AdManager().HasAvailableAd(kPlacement));
  for (const bool watched : {true, false}) {
    Phone.Ads.IsWatchedToTheEnd = watched;
    G::AdManager().ShowAd(kPlacement, [&] { ++rewards; }, {});
    Step(2);
  }
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace velmor
