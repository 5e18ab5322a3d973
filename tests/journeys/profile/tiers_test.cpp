/*
 * Checks the ladder of tiers, its chests and cards, and the dialog that celebrates a new tier. The
 * fixture's constructor starts the game offline, so a test can change the player at once, but the
 * tier must be set before the ladder opens. A stored preference decides whether closing the ladder
 * brings up the important notice, and the tests of the ladder set it first.
 */
#include "core/guard.h"
#include "core/locale/nls.h"
#include "data/rows/chest.h"
#include "data/rows/levels.h"
#include "engine/system/preferences.h"
#include "model/player_state.h"
#include "support/launcher/game_test.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

class TiersTest : public GameTest {
 protected:
  TiersTest() { StartOffline(); }
  void SetTier(int tierLevel) {
    // The tier is stored in a single byte, hence the cast.
    ChangeUser([&](TrackableUserContext& uc) { uc.User.Set(&UserData::TierLevel, static_cast<uint8_t>(tierLevel)); });
  }
  // That notice is somebody else's business here.
  static void SkipTheNotice() { G::Preferences().SetInt("imp_notice_180622", 1); }
};

TEST_F(TiersTest, TheLadderOpensAtThePlayersTier) {
  SkipTheNotice();
  const int top = TierLevel::MaxLevel();
  // Takes both ends of the ladder. The test does no scrolling of its own, so the dialog itself
  // must bring the player's row within reach.
  for (const int tier : {top, 1}) {
    SetTier(tier);
    const UiDialogHandle dialog = Open("TierInfoDialog");
    const Node& rows = Get("TierInfoDialog/TierInfoSlots");
    ASSERT_EQ(rows.ChildCount(), top);
    EXPECT_EQ(rows.Child(0).Name, std::to_string(top));
    EXPECT_TRUE(CanReach(Format("TierInfoSlots/{0}/TierIcon", tier)));
    Screenshot(Format("tiers_{0}", tier));
    WaitAndTap("TierInfoDialog/CloseButton");
    WaitUntilHidden(dialog);
    EXPECT_FALSE(Sees("ImportantNoticeDialog")) << "The player asked not to see it again";
  }
  // With the preference back at 0 the same closing must now be followed by the notice.
  G::Preferences().SetInt("imp_notice_180622", 0);
  const UiDialogHandle dialog = Open("TierInfoDialog");
  WaitAndTap("TierInfoDialog/CloseButton");
  WaitUntilHidden(dialog);
  WaitFor("ImportantNoticeDialog");
}

TEST_F(TiersTest, AChestExplainsItselfAndACardOpensItsDialog) {
  SkipTheNotice();
  SetTier(1);
  Open("TierInfoDialog");
  const Node& chests = Get("TierInfoSlots/1/ChestSlots");
  ASSERT_GT(chests.ChildCount(), 0);
  WaitAndTap(chests.Child(0));
  WaitFor("ChestToolTipDialog");
  Screenshot("tiers_chest");
  Back();
  WaitUntilGone("ChestToolTipDialog");

  const Node& cards = Get("TierInfoSlots/1/CardSlots");
  ASSERT_GT(cards.ChildCount(), 0);
  WaitAndTap(cards.Child(0));
  // The first card may be a summoner or a champion, depending on the table, and either dialog will
  // do.
  StepUntil([this] { return Sees("SummonerCardInfoDialog") || Sees("ChampionCardInfoDialog"); });
  EXPECT_FALSE(Sees("BottomUis"));
}

// The free chest comes first, then the tier's own from the commonest up, those alike in the table's order.
TEST_F(TiersTest, ATiersChestsComeFreeFirstAndThenByRarity) {
  SkipTheNotice();
  auto& wooden = const_cast<Chest&>(Chest::Table()[10010101]);
  // The table is shared, so the rarity is copied into the guard before it is changed and put back
  // however the test ends, also after a failure.
  const ScopeExit restore([&wooden, rarity = wooden.Rarity] { wooden.Rarity = rarity; });
  // Sorted by id, 10010101 would come right after the free chest. As a legendary one it must stand
  // between 10010401 and 10010501.
  wooden.Rarity = ChestRarityType::Legendary;
  Open("TierInfoDialog");
  std::vector<std::string> order;
  for (const Node& slot : Get("TierInfoSlots/1/ChestSlots").Children()) order.push_back(slot.Name);
  EXPECT_THAT(order,
              testing::ElementsAre("10020201", "10010201", "10010301", "10010401", "10010101", "10010501", "10010601"));
}

TEST_F(TiersTest, TheLevelUpCanOnlyBeLeftOnceItHasPlayed) {
  const int tier = TierLevel::MaxLevel();
  const UiDialogHandle dialog =
      G::UiManager().ShowModal("TierLevelUpDialog", TierLevelUpDialogArgument{tier}, "SFX_ArenaUp");
  WaitFor("TierLevelUpDialog/Name");
  Wait(0.3f);
  // This tap comes while the dialog is still playing and must be ignored. The same tap after two
  // more seconds closes it.
  Tap("TierLevelUpDialog/Background");
  Wait(0.3f);
  EXPECT_TRUE(dialog.Visible());
  Wait(2);
  EXPECT_EQ(TextOf("TierLevelUpDialog/Name"), TierLevel::FindTierLevel(tier)->Name);
  Screenshot("tier_level_up");
  Tap("TierLevelUpDialog/Background");
  WaitUntilHidden(dialog);

  // A tier that the server knows and this client does not.
  const UiDialogHandle unknown =
      G::UiManager().ShowModal("TierLevelUpDialog", TierLevelUpDialogArgument{tier + 20}, "SFX_ArenaUp");
  Wait(3);
  // No row is found for this tier, so the name stays empty, but the dialog must still play to its
  // end and close on a tap.
  EXPECT_EQ(TextOf("TierLevelUpDialog/Name"), "");
  Tap("TierLevelUpDialog/Background");
  WaitUntilHidden(unknown);
}

}  // namespace
}  // namespace velmor
