/*
 * Runs the platform layer on a desktop, where the phone's services are absent, and checks that
 * accounts, permissions, pushes, advertisements and the store answer at once instead of leaving a
 * caller waiting. It also checks that reports and analytics stay on the machine, and that the
 * player is told why linking or buying fails.
 */
#include <gmock/gmock.h>

#include "platform/accounts/platform_helper.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/game_service/game_service_manager.h"
#include "platform/permissions/permission_granter.h"
#include "platform/reports/client_error_reporter.h"
#include "platform/store/in_app_purchase_manager.h"
#include "support/core/log_capture.h"
#include "support/platform/platform_test.h"

namespace velmor {
namespace {

class DesktopTest : public PlatformTest {
 protected:
  DesktopTest() { RestartOnDesktop(); }
};

TEST_F(DesktopTest, EverythingAnswersAtOnceThatItIsUnavailable) {
  SocialPlatformManager& accounts = G::SocialPlatformManager();
  accounts.InstantiateSpManagers();
  for (const AuthType type : {AuthType::Google, AuthType::Facebook, AuthType::GameCenter}) {
    EXPECT_FALSE(accounts.IsAvailable(type));
    // So the settings' link buttons say so, and do not offer a link that leads nowhere.
    EXPECT_EQ(PlatformHelper::GetPlatformConnectionState(ToServicePlatformKind(type)), ConnectionState::NotSupported);
    // The result is taken directly after Start() with no frame between, so a task that waited even
    // one frame would fail here.
    EXPECT_FALSE(G::AppTasks().Start(accounts.ProcessAuthenticate(type, true, true)).TakeResult().value().IsSucceeded);
  }
  EXPECT_TRUE(G::AppTasks().Start(accounts.ProcessLoadFacebookAuthFriendList(true)).IsOver());
  EXPECT_FALSE(PermissionGranter::HaveToProcessGrantPermission());
  EXPECT_FALSE(G::GameServiceManager().ActiveRemoteNotifications());
  EXPECT_FALSE(G::InAppPurchaseManager().IsOnSale(500001));
  EXPECT_FALSE(G::InAppPurchaseManager().TryResumeUnfinishedPurchases());

  std::string outcome;
  // The failure callback has to run before ShowAd() returns. The second call passes empty
  // callbacks, which must be left uncalled.
  G::AdManager().ShowAd(AdService::Placement::ShopTodayAd, [&] { outcome += "watched"; }, [&] { outcome += "failed"; });
  G::AdManager().ShowAd(AdService::Placement::MainChest, {}, {});
  EXPECT_EQ(outcome, "failed");
}

TEST_F(DesktopTest, NothingLeavesTheMachineOrFillsTheLog) {
  // With no server address the report has nowhere to go, and that must cause neither a request nor
  // a line in the log.
  G::Session().ServerEndPoint = nullptr;
  LogCapture log;
  AnalyticsManager::SendCustomEvent(CustomEventName::StartLogin);
  G::ClientErrorReporter().Report("line", "");
  Step(3);
  EXPECT_TRUE(Web.Requests.empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DesktopTest, LinkingAndBuyingSayWhyNot) {
  PlatformHelper::HelpToLoginServicePlatform(AuthType::Facebook, {});
  Answer(Nls::Str("추후 지원될 예정입니다."));

  int exits = 0;
  G::InAppPurchaseManager().Purchase({.ProductId = 500001, .OnExit = [&] { ++exits; }});
  // The player has no linked account, so the guest warning comes first, and the missing store
  // shows only after YES. The exit callback must still run exactly once.
  Answer(Nls::Str("결제를 계속 하시겠습니까?"), "YES");
  Answer(Nls::Str("결제 서버 접속에 실패했습니다."));
  EXPECT_EQ(exits, 1);
  ExpectIdleScreen();
}

}  // namespace
}  // namespace velmor
