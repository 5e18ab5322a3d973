// The tab that edits the deck's eight spells, from those that its summoner can cast. The first place takes only an
// ultimate spell, and the others take any but those.
#pragma once

#include "screens/deck/deck_edit_tab.h"

namespace velmor {

// Shows a deck's spell in its place.
AsyncGroupHandle ShowSpellPlace(DeckPlaceSlot& place, int index, int spellCardId, bool showUltimateDecoBg);

class MainScene_Deck_Spell : public DeckEditTab {
 public:
  VELMOR_NESTED_ENUM(SpellSortCriteria, int, Grade, Mana);

  MainScene_Deck_Spell() : DeckEditTab(CardType::Spell) {}

 private:
  void OnEnable() override;
  void OnPlaceClick(int index) override;
  std::vector<int> CardsInDeck() const override { return Team().GetSpellCards(); }
  void PutCardsInto(UserTeam& team, std::span<const int> cardIds) const override { team.SetSpellCards(cardIds); }
  std::vector<int> SortedCards() const override;
  std::string SortCriteriaName() const override;
  std::string DeckSummary() const override;
  void ShowPlace(int index, int cardId) override { ShowSpellPlace(Place(index), index, cardId, true); }
  std::optional<std::string> Refusal(int index, int cardId) const override;
};

}  // namespace velmor
