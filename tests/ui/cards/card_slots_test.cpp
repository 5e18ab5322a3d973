/*
 * Checks that card views built from the UI templates show the right texts, sprites and marks for
 * the card id they are given. A test builds a view with Make or MakeSimple, fills it, and then
 * reads its widgets or asks what the screen shows. Filling returns a handle for the pictures still
 * loading, so a test that expects a sprite first steps frames until that handle is done. Champion
 * slots also follow the player's collection, which Own changes while they are on screen.
 */
#include "battle/skills/texts/skill_text.h"
#include "core/text/format.h"
#include "data/rows/champion_card.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "engine/animation/animation_system.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "support/data/starter_cards.h"
#include "support/net/offline_player.h"
#include "support/ui/ui_test.h"
#include "ui/badges/badge_context.h"
#include "ui/cards/crafted_card_slots.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/cards/leveled_card_slots.h"
#include "ui/cards/simple_card_slots.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

class CardSlotsTest : public UiTest {
 protected:
  template <class Slot>
  Slot& Make(std::string_view name) {
    return Show(fmt::format(R"(<Include template="UiTemplateMainScene/{}"/>)", name)).template Require<Slot>();
  }
  template <class View>
  View& MakeSimple(std::string_view name) {
    return Show(fmt::format(R"(<Include template="UiTemplateCommon/{}"/>)", name)).template Require<View>();
  }
  // Steps frames until the loads are done. Declaring this name here hides the WaitFor that the
  // dialog tests call with a node's name, so that one cannot be called unqualified in this
  // fixture.
  template <class Handle>
  void WaitFor(const Handle& loads) {
    StepUntil([&] { return loads.IsDone(); });
  }
  // A missing sprite reads as "none", so a failed comparison prints both names instead of
  // dereferencing null.
  static std::string SpriteOf(const Image& image) { return image.Sprite ? image.Sprite->Name() : "none"; }
  // Goes through Change on the tracked user context, so a slot that follows the collection has to
  // update without being set again.
  void Own(int cardId, uint8_t level, int copies) {
    Player().Change([&](TrackableUserContext& uc) { uc.ChampionCards.Set(cardId, UserChampionCard{{level, copies}}); });
  }
};

TEST_F(CardSlotsTest, ACardFollowsThePlayersCollection) {
  auto& card = Make<ChampionCardSlot>("ChampionCardSlot");
  // The handle is dropped and no wait follows, so the lock, the tier name and the hidden count
  // must not depend on the pictures having loaded.
  card.SetAsync(kNyx);
  EXPECT_TRUE(Sees("LockUis"));
  EXPECT_EQ(card.UnlockTierLevel->Text, "Gold League");  // Where Nyx is first found.
  EXPECT_FALSE(Sees("CardCount"));

  // The label counts upgrades above the first level, so level 3 reads "+2". The 99 copies are what
  // brings up the upgrade mark.
  Own(kNyx, 3, 99);
  EXPECT_FALSE(Sees("LockUis"));
  EXPECT_EQ(card.Level->Text, "+2");
  EXPECT_TRUE(Sees("CardCount/Upgrade"));

  G::BadgeContext().AddNewCardId(CardType::Champion, kNyx);
  EXPECT_TRUE(Sees("NewBadge"));
  G::BadgeContext().RemoveNewCardId(CardType::Champion, kNyx);
  EXPECT_FALSE(Sees("NewBadge"));
}

TEST_F(CardSlotsTest, AnotherPlayersCardIgnoresOurs) {
  auto& ours = Make<ChampionCardSlotSmall>("ChampionCardSlotSmall");
  auto& theirs = Make<ChampionCardSlotSmall>("ChampionCardSlotSmall");
  ours.Set(kWren);
  // The level comes from the caller here, not from the collection: 7 reads "+6". The collection
  // changes only after both slots are filled, so a slot that wrongly listened to it would drop to
  // "+2".
  theirs.SetForBattleLogAsync(kWren, 7);
  Own(kWren, 3, 0);
  EXPECT_EQ(ours.Level->Text, "+2");
  EXPECT_EQ(theirs.Level->Text, "+6");

  // A place left empty in their deck has nothing to load.
  const AsyncGroupHandle none = theirs.SetForBattleLogAsync(0, 7);
  EXPECT_TRUE(none.WaitingHandles.empty());
  // The same view showed Wren a moment ago, so an id of 0 has to hide the level and frame and drop
  // the old icon.
  EXPECT_FALSE(theirs.Level->GetNode().ActiveSelf() || theirs.Frame->GetNode().ActiveSelf());
  EXPECT_FALSE(theirs.Icon->Sprite);
}

// The deck page goes on as soon as a changed champion is in place; the overview waits for it to fade in.
TEST_F(CardSlotsTest, OnlyTheOverviewsChampionWaitsForItsIconToFadeIn) {
  auto& inDeck = Make<ChampionCardSlotInDeck>("ChampionCardSlotInDeck");
  auto& small = Make<ChampionCardSlotSmall>("ChampionCardSlotSmall");
  // Both slots finish a first champion before the next is set, so what is timed below is a change
  // of champion and not a first fill.
  WaitFor(inDeck.Set(kNyx));
  WaitFor(small.Set(kNyx));
  const AsyncGroupHandle deckLoads = inDeck.Set(kWren);
  const AsyncGroupHandle overviewLoads = small.Set(kWren);
  // The deck slot must be done within 0.25 seconds. The overview's slot must still be waiting
  // then, and be done by 0.6 seconds (0.25 + 0.35).
  Wait(0.25f);
  EXPECT_TRUE(deckLoads.IsDone());
  EXPECT_FALSE(overviewLoads.IsDone());
  Wait(0.35f);
  EXPECT_TRUE(overviewLoads.IsDone());
}

TEST_F(CardSlotsTest, AnEmptiedSpellPlaceForgetsItsSpell) {
  auto& place = Make<SpellSlot>("SpellSlot");
  // An id of 0 goes through the same wait, so emptying a place must also give a handle that
  // finishes.
  const auto show = [&](int spellCardId) {
    const AsyncGroupHandle pictures = place.SetAsync(spellCardId, {.ShowOwnerMark = true});
    StepUntil([&] { return pictures.IsDone(); });
  };
  show(kFireball);
  show(0);
  EXPECT_LT(place.SpellCardId(), 1);
  EXPECT_FALSE(place.Icon->Sprite);
  // The mark was asked for in this call too, yet a place without a spell must not show it.
  EXPECT_FALSE(Sees("OwnerMark"));
  // The same spell as before the place was emptied: had the place remembered it, this could pass
  // for no change and leave the icon blank.
  show(kFireball);
  EXPECT_TRUE(place.Icon->Sprite);
}

TEST_F(CardSlotsTest, SimpleViewsShowTheirCardOrGoodsAndNothingElse) {
  auto& goods = MakeSimple<GoodsCardSlot>("GoodsCardSlot");
  // One view is filled twice, so the second goods must replace the first. The sprite is named
  // after the type; the amount has no part in it.
  for (const Goods each : {Goods::Gold(500), Goods::Dust(20)}) {
    WaitFor(goods.SetAsync(each));
    EXPECT_EQ(SpriteOf(*goods.Icon), "IconCommon/Card_" + EnumName(each.Type));
  }
  auto& icon = MakeSimple<SimplePlayerIconCardSlot>("SimplePlayerIconCardSlot");
  WaitFor(icon.SetAsync(140003));
  EXPECT_EQ(SpriteOf(*icon.Icon), "IconPlayer/140003");

  auto& champion = MakeSimple<SimpleChampionCardSlot>("SimpleChampionCardSlot");
  WaitFor(champion.SetAsync(kNyx));
  EXPECT_EQ(champion.Name->Text, ChampionCard::Table()[kNyx].Name);
  EXPECT_EQ(SpriteOf(*champion.Illust), "IllustUnitCard/" + ChampionCard::Table()[kNyx].ResourceName());
  auto& summoner = MakeSimple<SimpleSummonerCardSlot>("SimpleSummonerCardSlot");
  WaitFor(summoner.SetAsync(kMaple));
  EXPECT_EQ(SpriteOf(*summoner.Illust), "IllustUnitCard/" + SummonerCard::Table()[kMaple].ResourceName());

  const Rune& bastion = Rune::Table()[130001];
  auto& rune = MakeSimple<SimpleRuneCardSlot>("SimpleRuneCardSlot");
  WaitFor(rune.SetAsync(bastion.Id));
  EXPECT_EQ(rune.Description->Text, bastion.Description);
  EXPECT_EQ(SpriteOf(*rune.Icon), "IconRune/130001");
  EXPECT_EQ(SpriteOf(*rune.Frame), Format("UiCommon/Card_R_{0:00}", static_cast<int>(bastion.Grade)));
}

// The view that a tip shows is filled again for each spell, and keeps one icon, which the finger passes through.
TEST_F(CardSlotsTest, ASimpleSpellViewFilledAgainHoldsTheNewIconAlone) {
  auto& spell = MakeSimple<SimpleSpellCardSlot>("SimpleSpellCardSlot");
  for (const int cardId : {kFireball, kFootmen}) {
    WaitFor(spell.SetAsync(cardId));
    // Gives an icon that is being replaced one more frame to leave before the children are
    // counted.
    Step();
    const SpellCard& card = SpellCard::Table()[cardId];
    EXPECT_EQ(spell.Name->Text, card.Name);
    EXPECT_FALSE(spell.Description->Text.empty());
    EXPECT_EQ(SpriteOf(*spell.Frame), Format("UiCommon/Card_S_{0:00}", static_cast<int>(card.Grade)));
    // Fatal on failure, because the lines below take the first child.
    ASSERT_EQ(spell.SpellIconPosition->ChildCount(), 1);
    const auto& embedded = spell.SpellIconPosition->Child(0).Require<SpellSlot>();
    EXPECT_EQ(embedded.SpellCardId(), cardId);
    EXPECT_FALSE(embedded.GetNode().Require<CustomButton>().Enabled());
  }
}

// A common spell belongs to no summoner, so its short text cannot depend on one: not even on a player who leads no
// summoner that the tables know.
TEST_F(CardSlotsTest, ASpellShowsItsShortTextAsWrittenAndItsFullTextForTheSummoner) {
  Player().Change([](TrackableUserContext& uc) { uc.User.Set(&UserData::MainSummonerId, 0); });
  const SpellCard& footmen = SpellCard::Table()[kFootmen];
  auto& view = MakeSimple<SimpleSpellCardSlot>("SimpleSpellCardSlot");
  WaitFor(view.SetAsync(kFootmen));
  EXPECT_EQ(view.Description->Text, footmen.SimpleDescription);

  auto& card = Make<SpellCardSlot>("SpellCardSlot");
  // The last argument chooses the text: true gives the short one as written, false the one
  // generated for this summoner and level.
  WaitFor(card.SetAsync(kFootmen, kMaple, 1, true));
  EXPECT_EQ(card.Face->Description->Text, footmen.SimpleDescription);
  WaitFor(card.SetAsync(kFootmen, kMaple, 3, false));
  EXPECT_EQ(card.Face->Description->Text, SkillTextHelper::GenerateSkillText(footmen, kMaple, 3, false));
  // Shows that the two texts really differ; if they were equal, the checks above could not tell
  // which one was shown.
  EXPECT_NE(card.Face->Description->Text, footmen.SimpleDescription);
}

// What a spell's card waits for is its frame; the embedded icon loads on its own.
TEST_F(CardSlotsTest, ASpellCardIsReadyWithItsFrame) {
  auto& view = MakeSimple<SimpleSpellCardSlot>("SimpleSpellCardSlot");
  auto& card = Make<SpellCardSlot>("SpellCardSlot");
  // The braces are evaluated whole, so both views are already loading before the body first runs.
  for (const AsyncGroupHandle& loads : {view.SetAsync(kFireball), card.SetAsync(kFireball, kOrrin, 1, true)}) {
    // Exactly one handle, the frame's. If the embedded icon's load were joined to the group, this
    // count would grow.
    EXPECT_EQ(loads.WaitingHandles.size(), 1);
    WaitFor(loads);
  }
  EXPECT_EQ(SpriteOf(*view.Frame),
            Format("UiCommon/Card_S_{0:00}", static_cast<int>(SpellCard::Table()[kFireball].Grade)));
}

// The burst sits where the lock sits in the card's own space, and goes after a moment or with the card.
TEST_F(CardSlotsTest, TheUnlockBurstTakesTheLocksPlaceAndGoes) {
  auto& card = Make<SpellCardSlot>("SpellCardSlot");
  WaitFor(card.SetAsync(kFireball, kOrrin, 1, true));
  // The card is shrunk and its Overlays node moved so that a burst placed in some other space
  // would get different numbers. Under the card its local scale must still be 1.
  card.GetNode().SetLocalScale(0.8f);
  card.GetNode().At("Overlays").SetLocalPosition({0, 30, 0});
  // Looks the children up afresh on each call, since pointers from an earlier call dangle once the
  // burst is gone.
  const auto effects = [&] {
    std::vector<Node*> found;
    for (Node& child : card.GetNode().Children()) {
      if (child.Name == "Ui_Unlock") found.push_back(&child);
    }
    return found;
  };

  card.ShowUnlockEffect();
  ASSERT_EQ(effects().size(), 1);
  EXPECT_EQ(effects().front()->LocalPosition(), card.LockUis->GetNode().LocalPosition());
  EXPECT_EQ(effects().front()->LocalScale(), Vec3(1));
  Wait(0.5f);
  // A whole screen left at once stops every tween, which neither cuts the burst short nor leaves it for good.
  G::Animations().KillTweens();
  // 0.5 + 0.9 = 1.4 seconds after the start the burst is still there, and 0.2 seconds later it
  // must be gone, so its life ends between 1.4 and 1.6 seconds.
  Wait(0.9f);
  EXPECT_EQ(effects().size(), 1);
  Wait(0.2f);
  EXPECT_TRUE(effects().empty());

  card.ShowUnlockEffect();
  const auto* timer = card.GetNode().GetComponent<CallBackTimer>();
  ASSERT_NE(timer, nullptr);
  // Hiding the card ends the burst by the next frame, long before its time is up. The timer must
  // stop as well, and it is read after that frame, so the component has to outlive the burst.
  card.GetNode().SetActive(false);
  Step();
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(timer->Active());
}

}  // namespace
}  // namespace velmor
