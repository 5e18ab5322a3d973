/*
 * Runs the Android permission request with its explaining dialog, once with a player who refuses
 * and once with a system prompt that never answers, and checks that the request ends either way.
 */
#include <gmock/gmock.h>

#include "platform/permissions/android_permission_granter.h"
#include "support/platform/platform_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using PermissionTest = PlatformTest;

TEST_F(PermissionTest, AsksOnceForEachInstallationWhateverTheAnswer) {
  Phone.Permissions.Answer = PermissionRequester::State::DENIED;
  ASSERT_TRUE(PermissionGranter::HaveToProcessGrantPermission());
  const Task request = G::AppTasks().Start(PermissionGranter::ProcessGrantPermission());
  // Counts as asked as soon as the request has started, before any answer.
  EXPECT_FALSE(PermissionGranter::HaveToProcessGrantPermission());
  WaitFor(ByText(Nls::Str("고객님의 주소록에는 영향을 주지 않으니 안심하세요.")));
  StepUntil([&] { return request.IsOver(); });
  WaitUntilGone("AndroidPermissionGrantDialog");

  Phone.Permissions.Granted = true;
  // With the permission granted meanwhile there is nothing to request: the count in the event is 0
  // and no second prompt appears.
  Finish(PermissionGranter::ProcessGrantPermission());
  EXPECT_EQ(Phone.Permissions.Prompts, 1);
  EXPECT_THAT(Phone.Analytics.Take(),
              ElementsAre("EndGrantingPermissions RequestedCount=1", "EndGrantingPermissions RequestedCount=0"));
}

TEST_F(PermissionTest, GivesUpOnASilentPromptTwoSecondsAfterTheGameIsBack) {
  Phone.Permissions.Answer.reset();
  const Task request = G::AppTasks().Start(PermissionGranter::ProcessGrantPermission());
  G::Engine().GetWindow().Post(WindowNotice::Paused);
  // Five seconds pass while the game is paused, and they must not count towards the limit.
  Wait(5);
  Screenshot("permission");
  Back();
  G::Engine().GetWindow().Post(WindowNotice::Resumed);
  // After the resume 1.9 seconds are too few, even with the back key pressed before. At 2.2 the
  // request has given up.
  Wait(1.9f);
  EXPECT_TRUE(request.IsRunning());
  Wait(0.3f);
  EXPECT_TRUE(request.IsOver());
  WaitUntilGone("AndroidPermissionGrantDialog");
}

}  // namespace
}  // namespace velmor
