#include "model/player_state.h"
#include "model/user_extensions.h"
#include "support/data/starter_cards.h"
#include "support/net/offline_player.h"
#include "support/ui/ui_test.h"
#include "ui/badges/badge_context.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/cards/leveled_card_slots.h"

namespace velmor {
namespace {

class CardSlotsTest : public UiTest {
 protected:
  template <class Slot>
  Slot& Make(std::string_view name) {
    return Show(fmt::format(R"(<Include template="UiTemplateMainScene/{}"/>)", name)).template Require<Slot>();
  }
  void Own(int cardId, uint8_t level, int copies) {
    Player().Change([&](TrackableUserContext& uc) { uc.ChampionCards.Set(cardId, UserChampionCard{{level, copies}}); });
  }
};

TEST_F(CardSlotsTest, ACardFollowsThePlayersCollection) {
  auto& card = Make<ChampionCardSlot>("ChampionCardSlot");
  card.SetAsync(kNyx);
  EXPECT_TRUE(Sees("LockUis"));
  EXPECT_FALSE(Sees("CardCount"));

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
  theirs.SetForBattleLogAsync(kWren, 7);
  Own(kWren, 3, 0);
  EXPECT_EQ(ours.Level->Text, "+2");
  EXPECT_EQ(theirs.Level->Text, "+6");
}

TEST_F(CardSlotsTest, AnEmptiedSpellPlaceForgetsItsSpell) {
  auto& place = Make<SpellSlot>("SpellSlot");
  const auto show = [&](int spellCardId) {
    const AsyncGroupHandle pictures = place.SetAsync(spellCardId, {.ShowOwnerMark = true});
    StepUntil([&] { return pictures.IsDone(); });
  };
  show(kFireball);
  show(0);
  EXPECT_LT(place.SpellCardId(), 1);
  EXPECT_FALSE(place.Icon->Sprite);
  EXPECT_FALSE(Sees("OwnerMark"));
  show(kFireball);
  EXPECT_TRUE(place.Icon->Sprite);
}

}  // namespace
}  // namespace velmor
