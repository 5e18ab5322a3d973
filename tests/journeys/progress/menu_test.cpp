#include "journeys/progress/progress_test.h"

namespace velmor {
namespace {

// The option menu behind the top bar leads to each of them, and they close back to the home page. The tools are only
// for a developer.
class ProgressMenuTest : public OnlineGameTest {
 protected:
  ProgressMenuTest() {
    StartOnline(
        {.Edit = [](TrackableUserContext& uc) { uc.User.Set(&UserData::Permission, UserPermission::Developer); }});
    SettleHome(*this);
  }

  void Visit(const std::string& entry, const std::string& dialog) {
    SCOPED_TRACE(dialog);
    WaitAndTap("OptionButton");
    WaitAndTap("OptionMenuDialog/" + entry);
    WaitFor(dialog);
    Wait(0.5f);
    WaitAndTap(dialog + "/CloseButton");
    WaitUntilGone(dialog);
  }
};

TEST_F(ProgressMenuTest, TheOptionMenuOpensEachOfThem) {
  WaitAndTap("OptionButton");
  WaitFor("OptionMenuDialog");
  Wait(0.5f);
  Screenshot("option_menu_with_news");
  Back();
  WaitUntilGone("OptionMenuDialog");

  Visit("Mailbox", "MailboxDialog");
  Visit("Achievement", "AchievementDialog");
  Visit("News", "NewsDialog");
  Visit("DevTool", "DevToolDialog");
}

}  // namespace
}  // namespace velmor
