#include "ui/badges/badge_context.h"

#include "model/player_state.h"
#include "support/data/starter_cards.h"
#include "support/net/offline_player.h"
#include "support/ui/ui_test.h"

namespace velmor {
namespace {

using BadgeContextTest = UiTest;

TEST_F(BadgeContextTest, NewCardsAreCountedBySummonerAndRemembered) {
  constexpr int kCommonSpell = 120008, kOrrinsSpell = 120105;
  BadgeContext& badges = G::BadgeContext();
  badges.UpdateInfoOnLogin();
  const int before = badges.GetAllNewCardCount();
  for (const int id : {kCommonSpell, kOrrinsSpell, kOrrinsSpell}) badges.AddNewCardId(CardType::Spell, id);
  EXPECT_EQ(badges.GetAllNewCardCount(), before + 2);
  EXPECT_EQ(badges.GetNewSpellCardCountGroupBySummoner(kMaple, true), 0);
  EXPECT_EQ(badges.GetNewSpellCardCountGroupBySummoner(kOrrin, false) -
                badges.GetNewSpellCardCountGroupBySummoner(kMaple, false),
            badges.GetNewSpellCardCountGroupBySummoner(kOrrin, true));

  badges.RemoveNewCardId(CardType::Spell, kCommonSpell);
  badges.UpdateInfoOnLogin();
  EXPECT_TRUE(badges.IsNewCard(CardType::Spell, kOrrinsSpell));
  EXPECT_FALSE(badges.IsNewCard(CardType::Spell, kCommonSpell));
}

TEST_F(BadgeContextTest, AGiftCountsUntilTakenAndALetterUntilSeen) {
  BadgeContext& badges = G::BadgeContext();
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

}  // namespace
}  // namespace velmor
