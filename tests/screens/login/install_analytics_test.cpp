/*
 * Checks what the start-up step reports about an installation, depending on whether the
 * attribution service becomes ready in time. The fixture builds the analytics manager without that
 * client, then each test starts the step as a task, moves time along and reads the events recorded
 * by the phone.
 */
#include <gmock/gmock.h>

#include "platform/analytics/analytics_manager.h"
#include "screens/login/start_up_steps.h"
#include "support/platform/platform_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A phone whose attribution back end is not there when the game starts.
class InstallAnalyticsTest : public PlatformTest {
 protected:
  InstallAnalyticsTest() {
    // Must be cleared before the manager is built from these clients.
    _clients.Attribution = nullptr;
    _manager.emplace(_clients);
    Phone.Attribution.Referrer = "utm_source=ads&utm_medium=cpc";
    // Takes out whatever the set-up recorded, so the tests see only their own events.
    Phone.Analytics.Take();
  }

  // Its back end turns up, and the game makes its service ready.
  void StartAttribution() {
    // The phone owns the client, so the deleter does nothing.
    _clients.Attribution = std::shared_ptr<AttributionClient>(&Phone.Attribution, [](AttributionClient*) {});
    ASSERT_TRUE(G::AnalyticsManager().SetReady(AnalyticsServiceKind::ATTRIBUTION));
  }

 private:
  PlatformClients _clients = Phone.Clients();
  std::optional<Service<AnalyticsManager>> _manager;
};

TEST_F(InstallAnalyticsTest, WaitsForALateAttributionServiceToTellWhereThePlayerCameFrom) {
  const Task install = G::AppTasks().Start(StartUp::ProcessInstallAnalytics());
  Wait(1);
  EXPECT_FALSE(install.IsOver());
  EXPECT_THAT(Phone.Analytics.Take(), IsEmpty());

  StartAttribution();
  Step();
  EXPECT_TRUE(install.IsOver());
  EXPECT_THAT(Phone.Analytics.Take(),
              ElementsAre("Installation Model=Test PC Referral=utm_source=ads&utm_medium=cpc Source=ads Medium=cpc "
                          "Campaign=N/A Content=N/A",
                          "Device Model=Test PC"));
}

TEST_F(InstallAnalyticsTest, GoesOnWithTheModelAloneAfterThreeSecondsWithoutOne) {
  const Task install = G::AppTasks().Start(StartUp::ProcessInstallAnalytics());
  // 2.9 s falls just short of the three-second limit, and the further 0.2 s makes 3.1 s, just past
  // it.
  Wait(2.9f);
  EXPECT_FALSE(install.IsOver());
  Wait(0.2f);
  EXPECT_TRUE(install.IsOver());
  EXPECT_THAT(Phone.Analytics.Take(), ElementsAre("Installation Model=Test PC", "Device Model=Test PC"));

  StartAttribution();
  Finish(StartUp::ProcessInstallAnalytics());
  EXPECT_THAT(Phone.Analytics.Take(), testing::Contains(testing::StartsWith("Installation Model=Test PC Referral=")))
      << "the referral is still new to this device";
}

}  // namespace
}  // namespace velmor
