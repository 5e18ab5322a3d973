/*
 * Drives the tabs of the deck page through taps, drags and waits, then compares the screen with
 * the deck in the user's data. Tests prepare the account with an Edit function before the start,
 * or with ChangeUser while the game runs to see an open page follow. Most changes go through
 * PickUp and a tap on a place; Swap also waits for the flight to end, so tests of refusals or
 * interrupted flights tap the place themselves. Later steps often build on the card, menu or sort
 * order left by earlier ones.
 */
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_player.h"
#include "journeys/deck/deck_test.h"
#include "model/rules/gains.h"
#include "screens/deck/main_scene_deck_champion.h"
#include "ui/badges/badge_context.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

// Replaces the whole entry, so a call without a count also resets the copies to 0. The upgrade
// check on Nyx depends on that.
void SetChampion(TrackableUserContext& uc, int cardId, uint8_t level, int count = 0) {
  UserChampionCard card;
  card.Level = level;
  card.Count = count;
  uc.ChampionCards.Set(cardId, card);
}

TEST_F(DeckTest, ANewSummonerIsOfferedAndBringsItsOwnDeck) {
  StartOffline();
  Choose("DeckButton");
  EXPECT_FALSE(Sees("ChangeDeck"));
  Choose("ChangeDeckButton");
  Node& maple = Get("ChangeDeck/Slots").Child(1);
  Tap(maple);
  ExpectToast(Nls::Str("아직 획득하지 않은 가디언입니다."));
  Screenshot("deck_overview");
  Choose("GoBackButton");

  // The card is gained away from the deck page, so opening the page again has to show the summoner
  // as available. Choosing her then also clears her mark as a new card.
  ChangeUser([](auto& uc) { UserExtensions::GainGoods(uc, Goods::SummonerCard(kMaple, 100)); });
  Choose("DeckButton");
  Wait(1);
  Choose(maple);
  EXPECT_EQ(Deck().SummonerCardId, kMaple);
  EXPECT_FALSE(G::BadgeContext().IsNewCard(CardType::Summoner, kMaple));
  EXPECT_EQ(TextOf("Summoner/Card/Name"), SummonerCard::Table()[kMaple].Name);
  EXPECT_TRUE(Sees("Summoner/UpgradeButton"));
  Wait(1);
  Screenshot("deck_overview_changed");
  Choose("SpellTab");
  // The deck has changed with the summoner, so the place on screen is compared with the new deck's
  // data and not with a fixed card.
  EXPECT_EQ(Get(Place(0)).Require<CardSlot>().CardId(), Deck().SpellCardId0);
  EXPECT_THAT(Listed(), Not(Contains(kStarfall)));
}

TEST_F(DeckTest, SortsSelectsAndSwapsChampions) {
  StartOffline({.Edit = [](auto& uc) {
    // These levels give the figures below. The deck's bonus is the mean of level minus one:
    // Bramble, Wren and Pyra give (2 + 3 + 4) / 3 = 3.0. Once Lumi replaces Pyra it is (2 + 3 + 0)
    // / 3, shown as 1.7.
    for (const auto [id, level] : {std::pair{kBramble, 3}, {kWren, 4}, {kPyra, 5}, {kLumi, 1}})
      SetChampion(uc, id, level);
    SetChampion(uc, kNyx, 2, 500);
    // With Gruff gone the player owns five of the six champions. Gruff is still listed, after the
    // owned cards in both sort orders.
    uc.ChampionCards.Remove(kGruff);
  }});
  OpenDeckTab("ChampionTab");
  EXPECT_THAT(TextOf("DeckSlotUis/Info"), EndsWith("+3.0"));
  EXPECT_THAT(TextOf("CollectionCount"), EndsWith("5 / 6"));
  EXPECT_THAT(Listed(), ElementsAre(kLumi, kNyx, kGruff));
  Screenshot("deck_champions");
  Choose("SortingButton");
  Choose("SortingButton");
  EXPECT_THAT(Listed(), ElementsAre(kNyx, kLumi, kGruff));

  // Tapped without the pause in Choose, so that the sound is checked right after the tap.
  WaitAndTap(Card(kNyx));
  EXPECT_TRUE(G::Audio().IsPlaying("SFX_CardSelect"));
  Wait(0.4f);
  EXPECT_TRUE(CanReach("CardMenus/UpgradeButton"));
  Screenshot("deck_champion_menu");
  // The count falls from 500 to 0 here, so Nyx can no longer be upgraded. The open menu has to
  // drop that button within a frame while keeping the others.
  ChangeUser([](auto& uc) { SetChampion(uc, kNyx, 3); });
  Step();
  EXPECT_FALSE(Sees("CardMenus/UpgradeButton"));
  EXPECT_TRUE(CanReach("CardMenus/InfoButton"));
  Choose(Card(kNyx));
  EXPECT_FALSE(Sees("CardMenus"));

  PickUp(kLumi);
  Screenshot("deck_champion_change");
  // A tap away from the places calls the change off, so the Swap below has to pick Lumi up afresh.
  TapAt({1100, 120});
  EXPECT_FALSE(Sees("CandidateUis"));
  Swap(kLumi, 2);
  EXPECT_THAT(Deck().GetChampionCards(), ElementsAre(kBramble, kWren, kLumi));
  EXPECT_THAT(Listed(), ElementsAre(kPyra, kNyx, kGruff));
  EXPECT_THAT(TextOf("DeckSlotUis/Info"), EndsWith("+1.7"));
}

TEST_F(DeckTest, ACardIsUsedFromItsDialogUnlessThePlayerLacksIt) {
  StartOffline({.Edit = [](auto& uc) { SetChampion(uc, kLumi, 1); }});
  OpenDeckTab("ChampionTab");
  // A card the player lacks opens its dialog at once, without the menu that an owned card shows
  // first.
  Choose(Card(kNyx));
  WaitFor("ChampionCardInfoDialog");
  EXPECT_FALSE(Sees("UseButton"));
  Choose("CloseButton");

  Choose(Card(kLumi));
  Choose("CardMenus/InfoButton");
  // The path names the dialog because the card menu has a UseButton too.
  Choose("ChampionCardInfoDialog/UseButton");
  WaitFor("CandidateUis");
  Tap(Place(1));
  EXPECT_EQ(Deck().ChampionCardId1, kLumi);
}

// A card flies into its place for 0.3 s. Wherever a whole screen left at once stops it, the deck holds the card and the
// tab is back to its list, ready for the next change.
TEST_F(DeckTest, ACardsFlightCutShortStillEndsTheChange) {
  StartOffline({.Edit = [](auto& uc) {
    SetChampion(uc, kLumi, 1);
    SetChampion(uc, kNyx, 1);
  }});
  OpenDeckTab("ChampionTab");
  int cardId = kNyx;
  // All three moments fall within the flight: at its start, on the way and just before its end.
  for (const float killedAfter : {0.0f, 0.1f, 0.28f}) {
    SCOPED_TRACE(killedAfter);
    // Alternates Lumi, Nyx, Lumi, so the card picked up is never the one the previous round left
    // in place 2.
    cardId = cardId == kLumi ? kNyx : kLumi;
    PickUp(cardId);
    WaitFor("CandidateUis");
    Tap(Place(2));
    Wait(killedAfter);
    G::Animations().KillTweens();
    Step();
    EXPECT_EQ(Deck().ChampionCardId2, cardId);
    EXPECT_FALSE(Sees("CandidateUis"));
    EXPECT_TRUE(Sees("CardSlots"));
  }
}

TEST_F(DeckTest, AnEmptyChampionPlaceCountsNothingAndCanBeFilled) {
  StartOffline({.Edit = [](auto& uc) {
    UserTeam team = UserExtensions::GetMainTeam(uc);
    // Emptying the place also returns Pyra to the list, where the Swap below finds her.
    team.ChampionCardId2 = 0;
    uc.Teams.Set(UserExtensions::GetMainTeamId(uc), team);
  }});
  OpenDeckTab("ChampionTab");
  Choose(Place(2));
  // Choosing an empty place has no card to show, so no dialog may open.
  EXPECT_FALSE(G::UiManager().GetLastModalHandle());
  Swap(kPyra, 2);
  EXPECT_EQ(Deck().ChampionCardId2, kPyra);
}

TEST_F(DeckTest, UltimateSpellsAndTheirPlaceGoOnlyWithEachOther) {
  StartOffline({.Rich = true});
  OpenDeckTab("SpellTab");
  EXPECT_EQ(SlotsMade(), SpellCard::GetMaxSpellCountUsableOnDeckGroupBySummoner());
  // The ultimate place stands apart and larger; the others are alike, evenly spaced, and all inside the panel.
  const Rect panel = RectOf("DeckSlotUis");
  const Rect ultimate = RectOf(Place(0)), first = RectOf(Place(1)), second = RectOf(Place(2)), last = RectOf(Place(7));
  EXPECT_GT(ultimate.Width, first.Width);
  EXPECT_FLOAT_EQ(first.Width, last.Width);
  EXPECT_GT(first.X - ultimate.XMax(), second.X - first.XMax());
  EXPECT_GT(ultimate.X, panel.X);
  EXPECT_LT(last.XMax(), panel.XMax());
  Choose("SortingButton");
  EXPECT_TRUE(std::ranges::is_sorted(Listed(), {}, [](int id) { return SpellCard::Table()[id].ManaCost; }));
  Screenshot("deck_spells");
  Choose("SortingButton");

  Choose(Card(kBoneRabble));
  Screenshot("deck_spell_menu");
  Choose("UseButton");
  Tap(Place(0));
  ExpectToast(Nls::Str("궁극주문 슬롯에는 궁극주문만 장착할 수 있습니다."));
  // The refusal leaves the card picked up, so another place can be tapped without choosing it
  // again. Choose then waits 0.4 s, longer than the flight of 0.3 s.
  Choose(Place(3));
  TurnWheel("VerticalLayout", -10);
  PickUp(kStarfall);
  Tap(Place(3));
  ExpectToast(Nls::Str("궁극주문은 궁극주문 슬롯에만 장착할 수 있습니다."));
  Choose(Place(0));
  EXPECT_EQ(Deck().SpellCardId0, kStarfall);
  EXPECT_EQ(Deck().SpellCardId3, kBoneRabble);
}

TEST_F(DeckTest, ARuneGoesOnlyIntoAnOpenPlaceOfItsType) {
  StartOffline({.Rich = true, .Edit = [](auto& uc) {
                  uc.User.Set(&UserData::Level, 1);
                  UserTeam team = UserExtensions::GetMainTeam(uc);
                  team.SetRunes({});
                  uc.Teams.Set(UserExtensions::GetMainTeamId(uc), team);
                }});
  OpenDeckTab("RuneTab");
  EXPECT_THAT(TextOf("DeckSlotUis/Info"), EndsWith(Nls::Str(CardGradeType::None)));
  // At level 1 place 6 is still locked and names the missing level, while place 4 is open and
  // merely empty. The two answers tell the cases apart.
  Tap(Place(6));
  ExpectToast(Nls::Str(ResultCode::RuneRequiredLevelNotEnough));
  Tap(Place(4));
  ExpectToast(Nls::Str("It is an empty slot."));
  EXPECT_EQ(Listed().front(), kEpicMinionRune);

  PickUp(kEpicMinionRune);
  Tap(Place(0));
  ExpectToast(Nls::Str(ResultCode::RuneRequiredNotMatchType));
  // The wrong type was refused without dropping the rune, so it can go straight into place 4. One
  // epic rune among seven places is enough for the deck to show the epic grade.
  Choose(Place(4));
  EXPECT_THAT(Deck().GetRunes(), ElementsAre(0, 0, 0, 0, kEpicMinionRune, 0, 0));
  EXPECT_THAT(Listed(), Not(Contains(kEpicMinionRune)));
  EXPECT_THAT(TextOf("DeckSlotUis/Info"), EndsWith(Nls::Str(CardGradeType::Epic)));
  Screenshot("deck_runes");
}

TEST_F(DeckTest, RunesAreLockedOnBothPagesBelowTheirTier) {
  StartOffline();
  // One tier below the unlock is the highest that must still be locked, so an off-by-one in the
  // comparison would show here.
  ChangeUser([](auto& uc) { uc.User.Set(&UserData::HighestTierLevel, GameRule::Data().RuneUnlockTierLevel - 1); });
  for (const char* page : {"DeckButton", "CollectionButton"}) {
    Choose(page);
    Choose("RuneTab");
    EXPECT_TRUE(Sees("LockedUis"));
    EXPECT_FALSE(Sees("CardSlots"));
    Screenshot("runes_locked");
    Choose("GoBackButton");
  }
}

// The champion lesson points at a card of the list through its menu, so the list keeps the card while it settles. No
// lesson picks a spell from the list: there a move lets the card go as it always does.
TEST_F(DeckTest, DuringALessonOnlyTheChampionListKeepsItsCardWhenItMoves) {
  StartOffline({.Rich = true});
  Choose("DeckButton");
  TutorialHelper::Guide()->IsDoingPreGametutorial = true;
  for (const auto& [tab, keeps] : {std::pair{"ChampionTab", true}, std::pair{"SpellTab", false}}) {
    SCOPED_TRACE(tab);
    Choose(tab);
    Choose(Card(Listed().front()));
    // Without this the spell case, which expects no menu after the drag, would also pass if the
    // menu had never opened.
    ASSERT_TRUE(Sees("CardMenus"));
    const Vec2 middle = PointOf("VerticalLayout");
    Drag(middle, middle + Vec2(0, 80));
    Wait(0.4f);
    EXPECT_EQ(Sees("CardMenus"), keeps);
  }
}

TEST_F(DeckTest, TheTutorialFindsItsControlsAndFollowsASwap) {
  using enum TutorialControl;
  StartOffline({.Rich = true});
  Choose("DeckButton");
  TutorialHelper::Guide()->IsDoingPreGametutorial = true;
  // Taps whatever node the tutorial would point at, so the lesson's own lookup is tested along
  // with the tap.
  const auto follow = [&](TutorialControl control) { Tap(*Ref<Node>(FindTutorialControl(control))); };
  // A control is found only while its tab is open: the champion card is missing on the overview,
  // and the spell slot is missing on the champion tab.
  EXPECT_EQ(FindTutorialControl(ChampionCard), nullptr);
  follow(ChampionTab);
  EXPECT_EQ(FindTutorialControl(TutorialControl::SpellSlot), nullptr);
  const auto& tab = Get("Champions").Require<MainScene_Deck_Champion>();
  follow(ChampionCard);
  EXPECT_FALSE(tab.IsReadyCardMenuStepForTutorial());
  // The menu needs some frames after the tap before the lesson may point at it, so this waits for
  // the state instead of a fixed time.
  StepUntil([&] { return tab.IsReadyCardMenuStepForTutorial(); });
  follow(UseCardMenu);
  EXPECT_TRUE(tab.IsReadyUseStepForTutorial());
  EXPECT_FALSE(tab.IsClickedSlotToChangeForTutorial());
  follow(ChampionSlot);
  EXPECT_TRUE(tab.IsClickedSlotToChangeForTutorial());
  // The tap on the place registers at once, but the step completes later, and the spell tab is not
  // opened before that.
  StepUntil([&] { return tab.IsCompletedUseStepForTutorial(); });
  follow(SpellTab);
  EXPECT_EQ(FindTutorialControl(TutorialControl::SpellSlot), &Get(Place(0)));
}

}  // namespace
}  // namespace velmor
