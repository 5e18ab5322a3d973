/*
 * Checks when the card menus offer the Use button. The fixture shows the menus once from their
 * template, and the test sends card after card to that same object through Set, reading the button
 * after each. The player's cards are arranged beforehand, so that for each card type there is one
 * card owned and one missing.
 */
#include "screens/deck/card_menus.h"

#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "engine/scene/component_registry.h"
#include "model/rules/gains.h"
#include "model/rules/ownership.h"
#include "screens/deck/deck_components.h"
#include "support/data/starter_cards.h"
#include "support/ui/ui_test.h"
#include "ui/cards/card_components.h"

namespace velmor {
namespace {

class CardMenusTest : public UiTest {
 protected:
  CardMenus& ShowMenus() {
    RegisterCardComponents(G::Components());
    RegisterDeckComponents(G::Components());
    return Show(R"(<Include template="UiTemplateMainScene/CardMenus"/>)").Require<CardMenus>();
  }

  // The initializer runs ShowMenus after the UiTest base is built, which registers the components
  // before the template that needs them is shown.
  CardMenus& _menus = ShowMenus();
};

// The first card of the table that the player lacks.
template <class Row>
int FirstMissing(bool (*owns)(const TrackableUserContext&, int)) {
  // Takes the ownership check as a plain function pointer, and throws if nothing is missing, so no
  // made-up id reaches a test.
  for (const Row& row : Row::Table()) {
    if (!owns(G::Uc(), row.Id)) return row.Id;
  }
  throw std::logic_error("the player has every card");
}

// Use is offered for a card of the player's that is not in the deck yet, and for no other, whichever came before.
TEST_F(CardMenusTest, OffersUseOnlyForACardThePlayerHasOutsideTheDeck) {
  // Fixes one champion as missing and one as owned, whatever the player started with.
  Player().Change([](TrackableUserContext& uc) {
    uc.ChampionCards.Remove(kNyx);
    UserExtensions::GainGoods(uc, Goods::ChampionCard(kLumi, 1));
    UserExtensions::GainGoods(uc, Goods::SpellCard(kFireball));
  });
  const int rune = Rune::Table().begin()->Id;
  Player().Change([rune](TrackableUserContext& uc) { UserExtensions::GainGoods(uc, Goods::Rune(rune)); });
  struct Cards {
    CardType Type;
    int Owned, Missing;
  };
  for (const auto& [type, owned, missing] :
       {Cards{CardType::Champion, kLumi, kNyx},
        Cards{CardType::Spell, kFireball, FirstMissing<SpellCard>(UserExtensions::HasSpellCard)},
        Cards{CardType::Rune, rune, FirstMissing<Rune>(UserExtensions::HasRune)}}) {
    SCOPED_TRACE(EnumName(type));
    // Each step expects the opposite of the one before it: on, off, on, off, on. A button that
    // kept its state from the previous card would fail at the next step.
    for (const auto& [cardId, isInDeck, isOffered] : {std::tuple{owned, false, true},
                                                      {missing, false, false},
                                                      {owned, false, true},
                                                      {owned, true, false},
                                                      {owned, false, true}}) {
      _menus.Set({.MenuType = CardMenus::MenuType::Deck, .CardType = type, .CardId = cardId, .IsInDeck = isInDeck}, {});
      EXPECT_EQ(_menus.UseButton->ActiveSelf(), isOffered) << cardId << (isInDeck ? " in the deck" : "");
    }
  }
}

}  // namespace
}  // namespace velmor
