/*
 * Checks what the menu badges count as new, and that this survives a reload. The tests change the
 * player, the guild, the clock or the stored preferences, have the shared BadgeContext count
 * again, and compare the numbers. What was already seen is stored under keys that carry the
 * account's id, and UpdateInfoOnLogin reads it back, so calling it again stands for a new login.
 * An Update call recounts one badge, and a Reset call marks what it shows as seen.
 */
#include "ui/badges/badge_context.h"

#include "core/text/format.h"
#include "core/time/clock.h"
#include "data/rows/campaign.h"
#include "data/rules/game_rule.h"
#include "engine/system/preferences.h"
#include "model/player_state.h"
#include "support/data/starter_cards.h"
#include "support/net/offline_player.h"
#include "support/ui/ui_test.h"
#include "ui/badges/badge_storage.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

using BadgeContextTest = UiTest;

// The flag of GetNewSpellCardCountGroupBySummoner decides about common cards. With true only the
// summoner's own cards count, so Maple has 0 although a common spell is new. With false the common
// ones come on top for either summoner, so they cancel out in the difference.
TEST_F(BadgeContextTest, NewCardsAreCountedBySummonerAndRemembered) {
  constexpr int kCommonSpell = 120008, kOrrinsSpell = 120105;
  BadgeContext& badges = G::BadgeContext();
  badges.UpdateInfoOnLogin();
  // Counted from here, so the test does not depend on what is new at the start.
  const int before = badges.GetAllNewCardCount();
  // Three calls but two different ids, so the count grows by 2: a card that is already new is not
  // counted again.
  for (const int id : {kCommonSpell, kOrrinsSpell, kOrrinsSpell}) badges.AddNewCardId(CardType::Spell, id);
  EXPECT_EQ(badges.GetAllNewCardCount(), before + 2);
  EXPECT_EQ(badges.GetNewSpellCardCountGroupBySummoner(kMaple, true), 0);
  EXPECT_EQ(badges.GetNewSpellCardCountGroupBySummoner(kOrrin, false) -
                badges.GetNewSpellCardCountGroupBySummoner(kMaple, false),
            badges.GetNewSpellCardCountGroupBySummoner(kOrrin, true));

  badges.RemoveNewCardId(CardType::Spell, kCommonSpell);
  // Reading the lists back shows that both the adding and the removing were stored, not just kept
  // in memory.
  badges.UpdateInfoOnLogin();
  EXPECT_TRUE(badges.IsNewCard(CardType::Spell, kOrrinsSpell));
  EXPECT_FALSE(badges.IsNewCard(CardType::Spell, kCommonSpell));
}

// The second account of a run gains a card before its badges are first loaded: the card joins that account's own
// list, and neither account's list takes the other's ids.
TEST_F(BadgeContextTest, ACardGainedBeforeTheFirstLoadOfAnotherAccountJoinsThatAccountsList) {
  BadgeContext& badges = G::BadgeContext();
  Preferences& preferences = G::Preferences();
  const int first = G::Uid(), second = first + 1;
  const auto stored = [&](int uid) { return preferences.GetString(Format("NewCardIds_Spell_{0}", uid)); };
  preferences.SetString(Format("NewCardIds_Spell_{0}", first), "");
  preferences.SetString(Format("NewCardIds_Spell_{0}", second), "120105,");
  badges.UpdateInfoOnLogin();
  badges.AddNewCardId(CardType::Spell, 120008);

  // The account changes without a login, so the badges in memory are still those of the first one.
  G::Player().Uid = second;
  // The stored list of the second account has to be read before the card is added. Otherwise
  // 120105 would be lost, or the first account's 120008 would be written into this list.
  badges.AddNewCardId(CardType::Spell, 120001);
  EXPECT_EQ(stored(second), "120105,120001,");
  badges.RemoveNewCardId(CardType::Spell, 120105);
  EXPECT_EQ(stored(second), "120001,");
  EXPECT_EQ(stored(first), "120008,");
  badges.UpdateInfoOnLogin();
  EXPECT_FALSE(badges.IsNewCard(CardType::Spell, 120008));
  EXPECT_TRUE(badges.IsNewCard(CardType::Spell, 120001));
}

TEST_F(BadgeContextTest, AGiftCountsUntilTakenAndALetterUntilSeen) {
  BadgeContext& badges = G::BadgeContext();
  // Post 1 is a gift and post 2 a plain letter. Marking posts as seen up to 2 settles the letter,
  // but the gift still counts, though its id is lower.
  Player().Change([](TrackableUserContext& uc) {
    uc.Posts.Set(1, UserPost{.PostType = PostType::Gift});
    uc.Posts.Set(2, UserPost{});
  });
  badges.UpdateNewPostCount();
  EXPECT_EQ(badges.NewMailCount(), 2);
  badges.SetLastPostId(2, true);
  badges.UpdateInfoOnLogin();
  EXPECT_EQ(badges.NewMailCount(), 1);
  EXPECT_TRUE(badges.IsShowMenuBadge());
}

TEST_F(BadgeContextTest, StoredFormsReadBackAndWhatDoesNotParseIsSkipped) {
  BadgeContext& badges = G::BadgeContext();
  Preferences& preferences = G::Preferences();
  const int uid = G::Uid();
  // The empty piece and "abc" are passed over without ending the reading, so 120105 behind them is
  // still found.
  preferences.SetString(Format("NewCardIds_Spell_{0}", uid), "120008,,abc,120105,");
  preferences.SetString(Format("NewPlayerIconIds_{0}", uid), "140004,");
  // Loaded twice, because a load has to replace the lists: the count must stay at 2.
  for (int load = 0; load < 2; ++load) badges.UpdateInfoOnLogin();
  EXPECT_EQ(badges.GetNewCardCountGroupByCardType(CardType::Spell), 2);
  EXPECT_TRUE(badges.IsNewCard(CardType::Spell, 120105));
  badges.AddNewCardId(CardType::Spell, 120001);
  // Saving writes the ids that were understood, each with a comma after it, so the damaged pieces
  // are gone from the store.
  EXPECT_EQ(preferences.GetString(Format("NewCardIds_Spell_{0}", uid)), "120008,120105,120001,");
  badges.RemoveAllNewPlayerIconId();
  EXPECT_EQ(preferences.GetString(Format("NewPlayerIconIds_{0}", uid)), "");

  // The arena product last looked at, and when.
  const std::string arenaKey = Format("LastArenaProduct_{0}", uid);
  Player().Change([](TrackableUserContext& uc) { uc.ArenaProducts.Set(77, 0); });
  preferences.SetString(arenaKey, "77, " + FormatCheckTime(Clock::ServiceNow()));
  badges.UpdateInfoOnLogin();
  EXPECT_EQ(badges.GetNewArenaPackageCount(), 0);
  preferences.SetString(arenaKey, "77, " + FormatCheckTime(Clock::ServiceNow()) + ", and more");
  badges.UpdateInfoOnLogin();
  EXPECT_EQ(badges.GetNewArenaPackageCount(), 0) << "Only the first two pieces are read";
  // No time, no comma, no number for an id: with any of these the product counts as not yet seen,
  // so a damaged entry shows a badge rather than hiding one.
  for (const char* damaged : {"77", "77; yesterday", "x, 2020/01/01 00:00:00"}) {
    preferences.SetString(arenaKey, damaged);
    badges.UpdateInfoOnLogin();
    EXPECT_EQ(badges.GetNewArenaPackageCount(), 1) << damaged;
  }
}

TEST_F(BadgeContextTest, OnlyTheWrittenFormOfATimeReadsBack) {
  // A leap day with a one-digit hour and second, so both the calendar and the leading zeros are
  // put to the test.
  const DateTime time = DateTime::FromCalendar(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(FormatCheckTime(time), "2024/02/29 23:05:09");
  // One leading space has to be accepted, since the arena entry is stored as "77, " followed by
  // the time.
  EXPECT_EQ(ParseCheckTime(" 2024/02/29 23:05:09"), time);
  for (const char* other : {"", "2024/02/29", "2024-02-29T23:05:09", "2024/02/29 23:05:09Z", "2024/02/29 23:05:09.5",
                            "2024/2/29 23:05:09", "2023/02/29 23:05:09", "2024/02/29 24:05:09"}) {
    // A text that is refused gives the default DateTime. This covers wrong separators, missing
    // zeros and trailing characters, but also 29 February 2023 and hour 24, which have the right
    // shape and do not exist.
    EXPECT_EQ(ParseCheckTime(other), DateTime()) << other;
  }
}

TEST_F(BadgeContextTest, WithNobodyLoggedInTheCountsAreNoneAndTheirButtonsAreToldEachTime) {
  BadgeContext& badges = G::BadgeContext();
  G::Player().ApplyUserContextSnapshot(std::nullopt);
  // Pointers to members let one loop go through the five badges, each with its update method and
  // the signal that its button listens to.
  struct Count {
    const char* Name;
    void (BadgeContext::*Update)();
    Signal<> BadgeContext::* Refreshed;
  };
  for (const Count count :
       {Count{"mail", &BadgeContext::UpdateNewPostCount, &BadgeContext::OnRefreshBadgeOnMailButton},
        {"achievements", &BadgeContext::UpdateClaimableAchievementCount,
         &BadgeContext::OnRefreshBadgeOnAchievementButton},
        {"news", &BadgeContext::UpdateNewNewsCount, &BadgeContext::OnRefreshBadgeOnNewsButton},
        {"shop", &BadgeContext::UpdateNewSpecialProductCount, &BadgeContext::OnRefreshBadgeOnShopMenu},
        {"guild", &BadgeContext::UpdateNewGuildRequestCount, &BadgeContext::OnRefreshBadgeOnSocialMenu}}) {
    const struct : Referable {
    } listener;
    int refreshes = 0;
    (badges.*count.Refreshed).Add(&listener, [&] { ++refreshes; });
    (badges.*count.Update)();
    (badges.*count.Update)();
    // Two updates give two signals although the count is 0 both times, so a button must not expect
    // to hear only of changes.
    EXPECT_EQ(refreshes, 2) << count.Name;
  }
  EXPECT_EQ(badges.NewMailCount() + badges.ClaimableAchievementCount() + badges.NewNewsCount() +
                badges.NewSpecialProductCount() + badges.NewGuildRequestCount(),
            0);
}

TEST_F(BadgeContextTest, AnArenaProductIsNewUntilSeenAndAgainWhenItCouldHaveEnded) {
  BadgeContext& badges = G::BadgeContext();
  Player().Change([](TrackableUserContext& uc) { uc.ArenaProducts.Set(77, 0); });
  badges.UpdateInfoOnLogin();
  // Other special products may count as well, so at least one is asked for here, not exactly one.
  const int unseen = badges.NewSpecialProductCount();
  EXPECT_GE(unseen, 1);

  badges.ResetNewSpecialProductCount();
  EXPECT_EQ(G::Preferences().GetString(Format("LastArenaProduct_{0}", G::Uid())),
            "77, " + FormatCheckTime(Clock::ServiceNow()));
  badges.UpdateInfoOnLogin();
  EXPECT_EQ(badges.NewSpecialProductCount(), 0);

  // One hour before the limit the product still counts as seen. At exactly
  // ShopArenaProductExpireHour after the last look it is new again, because a product with the
  // same id could by then be another offer.
  DeviceClock().Advance(TimeSpan::FromHours(GameRule::Data().ShopArenaProductExpireHour - 1));
  badges.UpdateNewSpecialProductCount();
  EXPECT_EQ(badges.NewSpecialProductCount(), 0);
  DeviceClock().Advance(TimeSpan::FromHours(1));
  badges.UpdateNewSpecialProductCount();
  EXPECT_EQ(badges.NewSpecialProductCount(), 1);

  badges.ResetNewSpecialProductCount();
  // Product 77 was marked as seen a moment ago, so it is the new id alone that makes 78 count.
  Player().Change([](TrackableUserContext& uc) {
    uc.ArenaProducts.Clear();
    uc.ArenaProducts.Set(78, 0);
  });
  // Counted again, as when the festivals arrive, it is still new.
  badges.UpdateNewSpecialProductCount();
  EXPECT_EQ(badges.NewSpecialProductCount(), 1);
  badges.ResetNewSpecialProductCount();
  EXPECT_THAT(G::Preferences().GetString(Format("LastArenaProduct_{0}", G::Uid())), testing::StartsWith("78, "));
  badges.UpdateNewSpecialProductCount();
  EXPECT_EQ(badges.NewSpecialProductCount(), 0);
}

TEST_F(BadgeContextTest, OnlyOthersGuildRequestsSinceTheLastLookCount) {
  constexpr int kMe = 5, kOther = 6;
  G::Player().Uid = kMe;
  // Whether the Social page is open affects the count of guild requests, so the test needs a real
  // navigator with two pages.
  Node& pages = Show(R"(
    <PageNavigator anchor="fill">
      <PageItem name="Home" anchor="fill"/>
      <PageItem name="Social" anchor="fill"/>
    </PageNavigator>)");
  PageNavigator& navigator = *G::ActivePageNavigator();
  navigator.AddPages(pages);
  navigator.GoTo("Home");
  BadgeContext& badges = G::BadgeContext();
  TrackableGuildContext& guild = G::Gc();

  // What the guild held before the player joined is not new to them.
  guild.JoinRequests.Set(kOther, {.Uid = kOther, .RequestTime = Clock::ServiceNow()});
  // Puts the request clearly before the moment of joining, from which the player's requests are
  // counted.
  DeviceClock().AdvanceSeconds(1);
  Player().Change([](TrackableUserContext& uc) { uc.User.Set(&UserData::GuildId, 3); });
  EXPECT_EQ(badges.NewGuildRequestCount(), 0);

  const DateTime joined = Clock::ServiceNow();
  DeviceClock().AdvanceSeconds(1);
  const DateTime later = Clock::ServiceNow();
  guild.JoinRequests.Set(kMe, {.Uid = kMe, .RequestTime = later});
  guild.DonationRequests.Set(1, {.RequestUid = kMe, .RequestTime = later});
  guild.DonationRequests.Set(2, {.RequestUid = kOther, .RequestTime = later});
  // Dated at the very moment of joining, which is not enough: a request has to be later than the
  // last look.
  guild.FriendlyBattleRequests.Set(kOther, {.RequestUid = kOther, .RequestTime = joined});
  badges.UpdateNewGuildRequestCount();
  // Of the requests above, the two by kMe are the player's own, one of kOther's is from before the
  // joining and one from that same moment. Only the second donation request is left.
  EXPECT_EQ(badges.NewGuildRequestCount(), 1);

  navigator.GoTo("Social");
  // Takes the place of the earlier request under the same key, now with a time that counts. The
  // number stays at 1 while Social is open and becomes 2 after leaving it.
  guild.FriendlyBattleRequests.Set(kOther, {.RequestUid = kOther, .RequestTime = later});
  badges.UpdateNewGuildRequestCount();
  EXPECT_EQ(badges.NewGuildRequestCount(), 1) << "The player is looking at them";
  navigator.GoBack();
  badges.UpdateNewGuildRequestCount();
  EXPECT_EQ(badges.NewGuildRequestCount(), 2);

  // Another guild keeps its own time.
  badges.ResetNewGuildRequestCount();
  // The key holds the guild's id, 3, before the account's.
  EXPECT_TRUE(G::Preferences().HasKey(Format("NewGuildRequest_3_{0}", kMe)));
}

TEST_F(BadgeContextTest, AGroupAboveThePlayersTierHasNoStagesToPlay) {
  constexpr int kTrials = 720003;
  BadgeContext& badges = G::BadgeContext();
  Player().Change([](TrackableUserContext& uc) {
    // The level stays at 10 in both halves, so the step from tier 1 to tier 2 is what opens the
    // group.
    uc.User.Set(&UserData::Level, uint8_t{10});
    uc.User.Set(&UserData::TierLevel, uint8_t{1});
  });
  badges.UpdateUnlockedCampaignCount();
  EXPECT_EQ(badges.GetUnlockedCampaignCountGroupByCampaignGroup(kTrials), 0);
  Player().Change([](TrackableUserContext& uc) { uc.User.Set(&UserData::TierLevel, uint8_t{2}); });
  badges.UpdateUnlockedCampaignCount();
  // Taken from the data table, so the test still holds when the group gains or loses stages.
  EXPECT_EQ(badges.GetUnlockedCampaignCountGroupByCampaignGroup(kTrials),
            static_cast<int>(CampaignGroup::Table()[kTrials].CampaignIds.size()));
}

}  // namespace
}  // namespace velmor
