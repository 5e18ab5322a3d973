/*
 * Drives the analytics layer with raised events, direct calls and restarts, and compares what
 * reaches the scripted services of the phone. Many expectations read Sent(), which takes the
 * recorded events away as lines of text, so a later one sees just what was sent since. Account
 * changes go through Change(), which edits a tracked copy and raises the event that a server
 * answer would cause. The first-run, time-on-page and milestone tests depend on preferences that
 * outlive Restart().
 */
#include <gmock/gmock.h>

#include "core/events/event_system.h"
#include "engine/system/preferences.h"
#include "net/requests/request_view.h"
#include "net/session/context_changes.h"
#include "platform/analytics/analytics_context.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/services/attribution_analytics_service.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "support/core/log_capture.h"
#include "support/platform/platform_test.h"
#include "ui/dialogs/dialog_events.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reason = ResourceAnalyticsType;

class AnalyticsTest : public PlatformTest {
 protected:
  std::vector<std::string> Sent() { return Phone.Analytics.Take(); }
  static FunnelInfoCollector& Funnel() { return G::AnalyticsContext().FunnelInfoCollector; }

  // The events for a change that the server made to a copy of the account.
  std::vector<std::string> Change(Reason reason, const std::function<void(TrackableUserContext&)>& edit) {
    // The edit goes to a copy, so G::Uc() still has the old values when the snapshot is taken from
    // it. The tracker is attached before the edit, because it has to record what the edit touches.
    TrackableUserContext changed = G::Uc();
    const auto tracker = std::make_shared<TrackableUserContextTracker>();
    changed.SetTracker(tracker);
    edit(changed);
    const UserContextSnapshot before = UserExtensions::GetUserContextSnapshot(G::Uc(), *tracker);
    G::EventSystem().Trigger(UserContextChangeAppliedEvent{*tracker, before, reason});
    return Sent();
  }
};

TEST_F(AnalyticsTest, EachServiceGetsTheEventsThatItTakes) {
  using enum CustomEventName;
  // Pins the size of the enum, so that a name added or removed also brings its author to this
  // test.
  EXPECT_EQ(std::ranges::distance(EnumValues<CustomEventName>()), 57);
  // None reaches no service, and GainGold reaches the first service but not Facebook. The
  // free-form name sent next is missing from the lists below as well.
  for (const auto name : {StartLogin, EndGrantingPermissions, GainGold, None}) AnalyticsManager::SendCustomEvent(name);
  AnalyticsManager::SendCustomEvent("SetFBLocale");
  AnalyticsManager::SendCustomEvent(EndTutorial, {{"Type", "Stage1"}, {"Level", uint8_t{3}}});

  // Reads the raw parameters before Sent() takes the events away. The uint8_t level has to compare
  // equal to a plain 3.
  EXPECT_EQ(Phone.Analytics.Events.back().Parameters, (AnalyticsParameters{{"Type", "Stage1"}, {"Level", 3}}));
  EXPECT_THAT(Sent(),
              ElementsAre("StartLogin", "EndGrantingPermissions", "GainGold", "EndTutorial Type=Stage1 Level=3"));
  EXPECT_THAT(Phone.Facebook.Logged, ElementsAre("StartLogin", "EndGrantingPermissions", "EndTutorial"));
  ASSERT_EQ(Phone.Attribution.Events.size(), 2u);
  // Attribution has no separate type here: the value of Type is joined to the name, so EndTutorial
  // with Stage1 arrives as EndTutorial_Stage1.
  EXPECT_EQ(Phone.Attribution.Events[1].Name, "EndTutorial_Stage1");
  EXPECT_FALSE(G::AnalyticsManager().SetReady(AnalyticsServiceKind::GOOGLE));
}

TEST_F(AnalyticsTest, ARefusalIsLoggedAndAResumeIsANewSession) {
  LogCapture log;
  Phone.Analytics.Answer = EngineAnalyticsClient::Result::TooManyRequests;
  AnalyticsManager::SetUserID("7");
  EXPECT_TRUE(log.Contains("Previous Status was TOO_MANY_REQUESTS"));

  G::Engine().GetWindow().Post(WindowNotice::Resumed);
  Step(3);
  // The start of the game is the first session and the resume the second, while Facebook has noted
  // a single activation over both.
  EXPECT_EQ(Phone.Attribution.Sessions, 2);
  EXPECT_EQ(Phone.Facebook.Activations, 1);
}

TEST_F(AnalyticsTest, ReadsTheInstallReferrerAndKnowsTheFirstRun) {
  // Looks the service up at every call, so that the one in use after Restart() is asked and not a
  // pointer kept from before.
  const auto service = [] {
    return static_cast<AttributionAnalyticsService*>(
        G::AnalyticsManager().GetAnalyticsService(AnalyticsServiceKind::ATTRIBUTION));
  };
  EXPECT_TRUE(service()->CheckForFirstTime());
  // One sample for each way a pair can go wrong. The space in "a b" is dropped, which gives "ab";
  // "junk" has no value; "b=c" has a second equals sign; and the encoded %3D does not separate a
  // key from its value. Campaign and content therefore both stay empty.
  Phone.Attribution.Referrer = "utm_source=a b&utm_medium=cpc&junk&utm_campaign=b=c&utm_content%3Dx";
  Restart();
  EXPECT_FALSE(service()->CheckForFirstTime());
  EXPECT_EQ(service()->InstallViaSource(), "ab");
  EXPECT_EQ(service()->InstallViaMedium(), "cpc");
  EXPECT_EQ(service()->InstallViaCampaign() + service()->InstallViaContent(), "");
}

TEST_F(AnalyticsTest, PassesOnWhatTheLowerLayersRaise) {
  // The spaces must go before the name is cut to 40 characters. Cutting first would leave only 38
  // of the x.
  Machine.Info.Model = "  " + std::string(50, 'x');
  G::EventSystem().Trigger(EndAssetLoadingEvent{1.5, true, true, 9});
  G::EventSystem().Trigger(EndAssetLoadingEvent{2, false, false, 9});
  G::EventSystem().Trigger(RequestAnalyticsEvent{"UpgradeCard", {{"Id", 4}, {"Name", "Wren"}}});
  EXPECT_THAT(
      Sent(),
      ElementsAre("EndAssetLoading Time=1.5 isAll=true Model=" + std::string(40, 'x') + " Succeeded=true Version=9",
                  "EndAssetLoading Time=2 isAll=false Model= Succeeded=false Version=9", "UpgradeCard Id=4 Name=Wren"));
}

TEST_F(AnalyticsTest, TimeOnPageGoesOutWithTheHundredthSampleOrAtTheNextStart) {
  const auto look = [](std::string page, double seconds) {
    G::EventSystem().Trigger(TimeOnPageMeasured{std::move(page), seconds});
  };
  // A look of 300.5 seconds is over the limit and is dropped, while exactly 300 still counts. Shop
  // then has 300 and 100, an average of 200; Home has 49 looks of 1 and 49 of 3, an average of 2.
  look("Shop", 300.5);
  look("Shop", 300);
  for (int i = 0; i < 98; ++i) look("Home", i % 2 ? 1 : 3);
  // One look at Shop and 98 at Home make 99 samples, so nothing may go out yet. The next look is
  // the hundredth and sends both pages.
  EXPECT_THAT(Sent(), IsEmpty());
  look("Shop", 100);
  EXPECT_THAT(Sent(),
              ElementsAre("TimeOnPage Page=Shop Count=2 AvgTime=200", "TimeOnPage Page=Home Count=98 AvgTime=2"));
  EXPECT_FALSE(G::Preferences().HasKey("AnalyticsTimeOnPage"));

  // A single sample is far from a full batch, so it has to be stored and sent by the next start.
  look("Deck", 4);
  Restart();
  EXPECT_THAT(Sent(), ElementsAre("TimeOnPage Page=Deck Count=1 AvgTime=4"));
  // Text that cannot be parsed must be removed without sending anything, or each later start would
  // meet it again.
  G::Preferences().SetString("AnalyticsTimeOnPage", "[{");
  Restart();
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_FALSE(G::Preferences().HasKey("AnalyticsTimeOnPage"));
}

TEST_F(AnalyticsTest, ACurrencyChangeGoesToTheGroupOfItsReason) {
  const auto spendGold = [](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, uc.User->Gold - 200); };
  const auto gainGems = [](TrackableUserContext& uc) { uc.User.Set(&UserData::GemCash, uc.User->GemCash + 100); };
  EXPECT_THAT(Change(Reason::SkipChestOpenProgress, spendGold),
              ElementsAre("SpendGold Chest=200 Shop=0 Upgrade=0 Spell=0 Rune=0 Etc=0"));
  // The reason decides the group, not the word in its name: buying a spell card counts under Etc
  // although there is a Spell group.
  EXPECT_THAT(Change(Reason::BuySpellCard, spendGold),
              ElementsAre("SpendGold Chest=0 Shop=0 Upgrade=0 Spell=0 Rune=0 Etc=200"));
  EXPECT_THAT(Change(Reason::BuyCashProduct, gainGems),
              ElementsAre("GainGem Battle=0 Shop=100 Event=0 Special=0 Guarantee=0 Ad=0 Social=0 Craft=0 Etc=0"));
  EXPECT_THAT(Change(Reason::None, gainGems), ElementsAre(testing::EndsWith("Craft=0 Etc=100")));
}

TEST_F(AnalyticsTest, CountsOnlyCardsThatWereGained) {
  const auto events = Change(Reason::OpenChest, [](TrackableUserContext& uc) {
    // Two copies of one champion are gained and another champion is removed, and the count must be
    // 2 without the loss taken off. In the same way one spell flag is cleared and one set, which
    // counts as 1. The reason OpenChest is booked under Battle.
    UserChampionCard card = uc.ChampionCards[110001];
    card.Count += 2;
    uc.ChampionCards.Set(110001, card);
    uc.ChampionCards.Remove(110002);
    SetIdFlag(uc.SpellCards, 120001, false);
    SetIdFlag(uc.SpellCards, 120064);
    uc.User.Set(&UserData::TierLevel, uint8_t{2});
  });
  using testing::StartsWith;
  // Reaching tier 2 also sends the event for level 1, since that milestone had not been sent
  // before.
  EXPECT_THAT(events,
              ElementsAre("FunnelTierLevel Level=1", "FunnelTierLevel Level=2", StartsWith("GainChampion Battle=2 "),
                          testing::AllOf(StartsWith("GainSpell Battle=1 "), testing::EndsWith("Grade=None"))));
}

TEST_F(AnalyticsTest, EveryMilestoneIsSentOnceAcrossRuns) {
  Funnel().AddPvpCount();
  // 800 passes the milestone at 720. After the restart 2900 more makes 3700, which passes 1800 and
  // 3600; without the stored 800 the one at 3600 would be missed.
  Funnel().AddPlayTime(800);
  Funnel().SendTierRatingEvent(250);
  Funnel().SendClearedCampaignCountEvent();
  EXPECT_THAT(Sent(), ElementsAre("FunnelPvpCount Count=1", "FunnelPlayTime Time=720", "FunnelTierRating Rating=100",
                                  "FunnelTierRating Rating=200", "FunnelCampaign Count=1"));
  Restart();
  Funnel().AddPvpCount();
  Funnel().AddPlayTime(2900);
  // 299 lies above 100 and 200 only, and both went out in the first run, so no rating event
  // follows.
  Funnel().SendTierRatingEvent(299);
  Funnel().SendClearedCampaignCountEvent();
  EXPECT_THAT(Sent(), ElementsAre("FunnelPvpCount Count=2", "FunnelPlayTime Time=1800", "FunnelPlayTime Time=3600",
                                  "FunnelCampaign Count=2"));
  EXPECT_EQ(G::Preferences().GetInt("FunnelClearedCampaignCountCount"), 2);
}

TEST_F(AnalyticsTest, ATutorialsPreparationAndBattleAreTimedApart) {
  constexpr auto kStage = UserTutorial::InGameTutorialStage1;
  // An end without a start must report a time of 0 and not a span from some unset moment.
  Funnel().SendEndTutorialEvent(kStage);
  Funnel().SendStartTutorialEvent(kStage);
  Wait(1);
  Funnel().SendStartTutorialGameEvent(kStage);
  Wait(2);
  Funnel().SendEndTutorialEvent(kStage);
  // Reads the second parameter, the time in milliseconds, by the order of sending: 0 is the stray
  // end, 1 the start, 2 the start of the battle, 3 the end.
  const auto time = [&](int event) {
    return std::get<double>(Phone.Analytics.Events.at(event).Parameters.at(1).Value);
  };
  EXPECT_EQ(time(0), 0);
  EXPECT_NEAR(time(2), 1000, 20);
  // Counted from the start of the battle. Counted from the start of the tutorial it would be about
  // 3000.
  EXPECT_NEAR(time(3), 2000, 20);
  EXPECT_EQ(Sent().at(1), "StartTutorial Type=InGameTutorialStage1");
}

}  // namespace
}  // namespace velmor
