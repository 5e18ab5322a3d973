/*
 * Tests the game service manager against a scripted phone: signing in to Play Games, scores and
 * achievements, the rating prompt, and local and remote notifications. Connect() signs in and
 * gives the answer time to arrive. Several tests then call Restart() to see what the preferences
 * carry into the next run, such as the wish to reconnect, a rating already given or the
 * notifications still pending.
 */
#include <gmock/gmock.h>

#include "core/io/bytes.h"
#include "engine/system/preferences.h"
#include "platform/game_service/game_service_manager.h"
#include "support/core/log_capture.h"
#include "support/platform/platform_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using State = GameServiceManager::STATE;
using Pending = WrappedAndroidNotificationManager;

// The fixture is Referable so that it can be named as the owner of the callbacks it registers.
class GameServiceTest : public PlatformTest, public Referable {
 protected:
  static GameServiceManager& Service() { return G::GameServiceManager(); }
  void Connect() {
    Service().LoginGameService();
    Step(2);
  }
};

TEST_F(GameServiceTest, ReconnectsAtTheNextStartUntilThatFails) {
  EXPECT_EQ(Service().GameServiceState(), State::NONE);
  Connect();
  EXPECT_EQ(Service().GameServiceState(), State::LOGGED_IN);

  Phone.PlayGames.Connects = false;
  Restart();
  // Connections are refused from here on, yet the session still counts as signed in directly after
  // the restart. It is lost only after the pause and two more steps.
  EXPECT_TRUE(Service().IsLoggedIn());
  int resumed = 0;
  Service().OnBecomesNotPaused.Add(this, [&] { ++resumed; });
  G::Engine().GetWindow().Post(WindowNotice::Paused);
  Step(2);
  EXPECT_FALSE(Service().IsLoggedIn());
  EXPECT_EQ(Service().GameServiceState(), State::LOGIN_TRIED_DISCONNECT);
  EXPECT_EQ(resumed, 1);

  Restart();
  // The failed attempt is remembered, so this start does not try to connect again.
  EXPECT_EQ(Service().GameServiceState(), State::NONE);
}

TEST_F(GameServiceTest, ScoresAndAchievementsNeedTheSession) {
  // Only leaderboard 1 has a store name, so the score for 2 is dropped even while signed in.
  G::PlatformSettings().AndroidLeaderboard = {{1, "wins"}};
  std::vector<bool> results;
  const auto play = [&] {
    Service().SubmitScoreOnLeaderboard(1, 5);
    Service().SubmitScoreOnLeaderboard(2, 6);
    Service().ReportAchievement("first", [&](bool unlocked, const std::string&) { results.push_back(unlocked); });
    Service().IncrementAchievement("many", 1, [&](bool unlocked, const std::string&) { results.push_back(unlocked); });
  };
  // The same calls run before the login, during the session and after the logout. Only the middle
  // round may leave a trace, so there are two results and one score; without a session the
  // callbacks are not called at all.
  play();
  Connect();
  ExpectError("Achievement Failed with ID: many");
  play();
  bool loggedOut = false;
  Service().LogoutGameService([&] { loggedOut = true; });
  Step(2);
  play();

  EXPECT_TRUE(loggedOut);
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(Phone.PlayGames.Scores, ElementsAre(testing::Pair("wins", 5)));
}

TEST_F(GameServiceTest, AsksForARatingUntilOneIsNoted) {
  Service().ShowRateThisPopupUI({}, false);
  Phone.Dialogs.RateAnswer = SystemDialogs::RateResult::Remind;
  Service().ShowRateThisPopupUI({}, true);
  Phone.Dialogs.RateAnswer = SystemDialogs::RateResult::Rated;
  Service().ShowRateThisPopupUI({}, true);
  // Three prompts have been shown by now. The answer Rated is stored, so the fourth call after the
  // restart must not add another.
  Restart();
  Service().ShowRateThisPopupUI({}, true);
  EXPECT_EQ(Phone.Dialogs.RatePrompts, 3);
}

TEST_F(GameServiceTest, ALaterRunCancelsTheNotificationsThatHaveNotFired) {
  Service().ScheduleLocalNotification("벨모르", "soon", 1);
  Service().ScheduleLocalNotification("벨모르", "상자가 열렸습니다", 3600);
  const std::string stored = G::Preferences().GetString("AndroidNotificationManagerKey");
  // Entries are joined with a single bar and each is Base64, which has no bar in its alphabet, so
  // the first bar ends the first entry. Inside it three bars separate the id, title, message and
  // an 18-digit number.
  EXPECT_THAT(std::string(AsText(FromBase64(stored.substr(0, stored.find('|'))))),
              testing::MatchesRegex(R"(1\|\|\|벨모르\|\|\|soon\|\|\|[0-9]{18})"));
  // Puts two damaged entries in front: one is not Base64, the other decodes but has too few
  // fields. Loading must skip both and still find the two real ones behind them.
  G::Preferences().SetString("AndroidNotificationManagerKey", "*|" + ToBase64(AsBytes("x|||y")) + "|" + stored);
  // The first notification was due after one second, so it has fired by the restart. Loading with
  // true still lists it; loading without leaves only the one due in an hour.
  Wait(2);
  Restart();
  EXPECT_EQ(Pending::LoadPendingNotifications(true).size(), 2u);
  EXPECT_EQ(Pending::LoadPendingNotifications().at(0).Message, "상자가 열렸습니다");

  Service().ScheduleLocalNotification("a", "b", 10);
  Service().SetActiveLocalNotifications(false);
  Service().ScheduleLocalNotification("a", "b", 10);
  // Id 1 has fired and is not cancelled; 2 and 3 are. The last call came after the switch was
  // turned off, so three were scheduled and not four.
  EXPECT_THAT(Phone.Notifications.Cancelled, ElementsAre(2, 3));
  EXPECT_EQ(Phone.Notifications.Scheduled.size(), 3u);
  EXPECT_FALSE(Service().IsLocalPushScheduled());
  EXPECT_FALSE(G::Preferences().HasKey("AndroidNotificationManagerKey"));
}

TEST_F(GameServiceTest, AnOldAndroidGetsNoNotifications) {
  // The limit lies between the two: API 18 is refused and API 19 accepted. The accepted one gets
  // id 1, so a refusal uses up no id.
  for (const char* system : {"Android OS 4.3 / API-18 (JSS15J)", "Android OS 4.4.2 / API-19 (KOT49H)"}) {
    Machine.Info.OperatingSystem = system;
    Service().ScheduleLocalNotification("title", system, 10);
  }
  ASSERT_EQ(Phone.Notifications.Scheduled.size(), 1u);
  EXPECT_EQ(Phone.Notifications.Scheduled[0].Id, 1);
}

TEST_F(GameServiceTest, TheRemoteSwitchFollowsTheTokenAndTheSubscription) {
  EXPECT_TRUE(Service().ActiveRemoteNotifications() && Phone.RemotePush.Subscribed);
  Service().SetActiveRemoteNotifications(false);
  Phone.RemotePush.PushToken.clear();
  Restart();
  // The choice to switch off must survive the restart.
  EXPECT_FALSE(Phone.RemotePush.Subscribed);

  std::vector<bool> heard;
  Service().RegisterOnIdsAvailableEvent(this, [&](bool valid) { heard.push_back(valid); });
  Service().SetActiveRemoteNotifications(true);
  // Without a push token the switch cannot turn on, and the listener hears false. Once a token
  // exists the same call succeeds and it hears true.
  EXPECT_FALSE(Service().ActiveRemoteNotifications());
  Phone.RemotePush.PushToken = "late";
  Service().SetActiveRemoteNotifications(true);
  EXPECT_TRUE(Service().ActiveRemoteNotifications());
  EXPECT_THAT(heard, ElementsAre(false, true));
}

}  // namespace
}  // namespace velmor
