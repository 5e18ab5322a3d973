/*
 * Opens the card, spell, rune and level-up dialogs in an offline session and checks what they show
 * and what their buttons do. Most tests first set the player's cards, gold or dust through the
 * fixture's helpers, then open a dialog and tap through it. Purchases are checked against the user
 * data as well as the screen. Prices come from the game's tables, so the amounts follow the data.
 */
#include "core/locale/nls.h"
#include "data/enums/battle.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "screens/cards/unit_card.h"
#include "support/data/starter_cards.h"
#include "support/launcher/game_test.h"
#include "ui/dialogs/arguments/card_info.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

class CardDialogsTest : public GameTest {
 protected:
  CardDialogsTest() { StartOffline(); }

  // Replaces the card's entry and the gold balance in one change, so nothing is added to earlier
  // amounts. The level is narrowed to eight bits and has to fit in them.
  void Own(int championCardId, int level, int copies, int gold) {
    ChangeUser([&](TrackableUserContext& uc) {
      uc.ChampionCards.Set(championCardId, UserChampionCard{{static_cast<uint8_t>(level), copies}});
      uc.User.Set(&UserData::Gold, gold);
    });
  }
  void SetDust(int dust) {
    ChangeUser([&](TrackableUserContext& uc) { uc.User.Set(&UserData::Dust, dust); });
  }
  // Each figure's caption is whole, inside its own rectangle, and no smaller than the smallest text of the game.
  void ExpectReadableCaptions(const std::string& dialog) {
    const std::vector<Node*> captions = Selector("Caption").In(dialog).Matches();
    // Without a minimum count, a selector that matched nothing would let the loop below pass with
    // no caption checked.
    EXPECT_GE(captions.size(), 8u) << dialog;
    for (Node* caption : captions) {
      const TextLayout& layout = caption->Require<Label>().Layout();
      EXPECT_GE(layout.FontSize, 15) << caption->Path();
      // Half a unit of slack keeps fractional text measurements from failing a caption that fits.
      EXPECT_LE(layout.Size.x, caption->Size().x + 0.5f) << caption->Path();
      EXPECT_LE(layout.Size.y, caption->Size().y + 0.5f) << caption->Path();
    }
  }
};

TEST_F(CardDialogsTest, TheButtonsFollowWhatThePlayerHas) {
  // Level 1 with no spare copies and no gold, so the upgrade must be shown as unavailable.
  Own(kWren, 1, 0, 0);
  Open("ChampionCardInfoDialog", ChampionCardInfoDialogArgument{kWren, 1});
  Screenshot("champion_skills");
  EXPECT_TRUE(Sees("DisableUpgradeButton"));
  EXPECT_FALSE(Sees("GainExp"));
  EXPECT_FALSE(Sees("UseButton"));
  WaitAndTap("StatusTab");
  EXPECT_FALSE(Sees("Hp/UpgradeValue"));

  // The shown card is not the first of the change.
  ChangeUser([](TrackableUserContext& uc) {
    // Wren comes second on purpose: a dialog that looked only at the first changed card would miss
    // its own. Gold stays at 0, so there are copies enough but nothing to pay with.
    for (const int id : {kBramble, kWren}) uc.ChampionCards.Set(id, UserChampionCard{{1, 50}});
  });
  Step();
  EXPECT_TRUE(Sees("Hp/UpgradeValue"));
  Screenshot("champion_status");
  ExpectReadableCaptions("ChampionCardInfoDialog/StatusPage");
  WaitAndTap("UpgradeButton");
  WaitFor("MessageBoxDialog");
  // The upgrade button works without the gold, but the tap ends in a message box and the level
  // must stay as it was.
  EXPECT_EQ(UnitCard(kWren).OwnCard()->Level, 1);

  // The dialog is still open and must follow this change too: at the top level the price gives way
  // to the maximum label, although 50 copies are left.
  Own(kWren, ChampionCardLevel::MaxLevel(), 50, 0);
  EXPECT_EQ(TextOf("DisableUpgradeButton/Price/Text"), Nls::Str("최대"));
}

TEST_F(CardDialogsTest, AnUpgradeIsPaidForAndCelebrated) {
  const CardLevel& second = *UnitCard(kWren).LevelRow(2);
  // One copy more than needed and exactly the gold needed, so a correct payment leaves 1 copy and
  // 0 gold.
  Own(kWren, 1, second.RequiredCardCount + 1, second.RequiredGold);
  const UiDialogHandle info = Open("ChampionCardInfoDialog", ChampionCardInfoDialogArgument{kWren, 1});
  WaitAndTap("UpgradeButton");
  WaitUntilHidden(info);
  EXPECT_EQ(G::Uc().User->Gold, 0);
  EXPECT_EQ(UnitCard(kWren).OwnCard()->Count, 1);

  Tap("CardUpgradeDialog/Hint");
  Wait(2);
  // The label counts upgrades above the first level, so the new level 2 reads "+1".
  EXPECT_EQ(TextOf("CardUpgradeDialog/ChampionCardSlot/Level"), "+1");
  Screenshot("card_upgrade");
  // The first tap on the hint left the dialog open; this second one closes it.
  Tap("CardUpgradeDialog/Hint");
  WaitUntilGone("CardUpgradeDialog");
}

TEST_F(CardDialogsTest, AnotherPlayersSummonerHasNoButtons) {
  Open("SummonerCardInfoDialog", SummonerCardInfoDialogArgument{kOrrin, 4, true, true});
  // Like the champion's label, the grade is one below the number passed in: 4 reads "+3".
  EXPECT_EQ(TextOf("TowerGrade/Value"), "+3");
  EXPECT_FALSE(Sees("SummonerCardInfoDialog/BottomUis"));
  Screenshot("summoner_status");
  ExpectReadableCaptions("SummonerCardInfoDialog");
  WaitAndTap("StoryTab");
  EXPECT_EQ(TextOf("StoryPage/Slogan"), UnitCard(kOrrin).Slogan);
  Screenshot("summoner_story");
  WaitAndTap("SummonerCardInfoDialog/Card");
  WaitAndTap("IllustViewDialog/CloseButton");
  WaitUntilGone("IllustViewDialog");
}

TEST_F(CardDialogsTest, ASpellIsCraftedForExactlyItsPrice) {
  const int price = SpellCard::Table()[kStarfall].DustOnPurchase;
  // One dust short, so together with the exact price below both sides of the limit are tested.
  SetDust(price - 1);
  Open("SpellInfoDialog", SpellInfoDialogArgument{kStarfall, kOrrin, 1});
  Screenshot("spell");
  WaitAndTap("MakeButton");
  WaitFor(ByText(Nls::Str(ResultCode::NotEnoughDust)));

  SetDust(price);
  Wait(2);
  WaitAndTap("MakeButton");
  // The make button goes away once the spell is owned; ownership and balance are read only after
  // that.
  WaitUntilGone("MakeButton");
  EXPECT_TRUE(UserExtensions::HasSpellCard(G::Uc(), kStarfall));
  EXPECT_EQ(G::Uc().User->Dust, 0);
}

TEST_F(CardDialogsTest, EverySpellOpensItsDialog) {
  for (const SpellCard& card : SpellCard::Table()) {
    // Categories that cannot go into a deck are left out, so the loop covers just the spells a
    // player could pick.
    if (!IsUsableOnDeck(card.SpellCardCategory)) continue;
    SCOPED_TRACE(card.Name);
    const UiDialogHandle dialog = UiDialogHelper::ShowCardDialog(CardType::Spell, card.Id, false, kOrrin);
    WaitFor("TargetArea/Text");
    Wait(0.5f);
    // Checked in both directions: ultimates must show a cool time and other spells must not.
    EXPECT_EQ(Sees("CoolTime"), card.IsUltimate);
    if (card.Id == kFootmen) {
      EXPECT_TRUE(Sees("UnitInfo"));
      // Its one unit is in the panel already: there is nothing to choose.
      EXPECT_FALSE(Get("SummonUnit/Slots").Child(0).Require<CustomButton>().HasAction());
      Screenshot("spawn_spell");
      ExpectReadableCaptions("SpawnSpellInfoDialog");
    }
    if (card.Id == kFireball) EXPECT_EQ(TextOf("TargetTeam/Text"), Nls::Str(TargetSideTypeFlag::Enemy));
    Back();
    // Waits for this very dialog to hide, so that the next card's checks cannot read the previous
    // card's text.
    WaitUntilHidden(dialog);
  }
}

TEST_F(CardDialogsTest, ACraftedRuneCanBeUsedOnTheDeckPage) {
  // Takes the first rune the player does not own yet, which needs at least one such row in the
  // table.
  const Rune& rune = *Rune::Table().Where([](const Rune& row) { return !UserExtensions::HasRune(G::Uc(), row.Id); })[0];
  SetDust(rune.DustOnPurchase);
  Open("NewSummonerDialog", NewSummonerDialogArgument{kOrrin});
  Screenshot("new_summoner");
  WaitAndTap("GoToDeckButton");
  WaitUntilGone("NewSummonerDialog");

  const UiDialogHandle dialog = Open("RuneInfoDialog", RuneInfoDialogArgument{rune.Id});
  Screenshot("rune");
  WaitAndTap("RuneInfoDialog/MakeButton");
  // This button is awaited in the same dialog after crafting, so the rune can be used without
  // reopening it.
  WaitAndTap("RuneInfoDialog/UseButton");
  WaitUntilHidden(dialog);
  // The dialog hands its outcome back through the handle, and true tells the opener that use was
  // chosen.
  EXPECT_EQ(dialog.Result<bool>(), true);
}

TEST_F(CardDialogsTest, TheLevelUpCountsFromTheOldLevel) {
  G::UiManager().ShowPopup("LevelUpDialog", LevelUpDialogArgument{5});
  WaitFor("LevelUpDialog");
  // Read before the wait, while the label still shows the level before 5; two seconds later it
  // must have reached the new one.
  EXPECT_EQ(TextOf("LevelUpDialog/LevelText"), "4");
  Wait(2);
  EXPECT_EQ(TextOf("LevelUpDialog/LevelText"), "5");
  Screenshot("level_up");
}

}  // namespace
}  // namespace velmor
