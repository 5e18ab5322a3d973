// The tab that edits the deck's seven runes. A place opens at a level of the player's and takes one type of rune, and
// the grid lists one type at a time. Below the tier at which runes come in, the whole tab is locked.
#pragma once

#include "screens/collection/card_categories.h"
#include "screens/deck/deck_edit_tab.h"

namespace velmor {

class MainScene_Deck_Rune : public DeckEditTab {
 public:
  VELMOR_COMPONENT(MainScene_Deck_Rune, DeckEditTab, LockedUis, CategoryToggleGroup, OnCategoryValueChanged)

  Ref<Node> LockedUis;
  Ref<CardCategoryBar> CategoryToggleGroup;

  MainScene_Deck_Rune() : DeckEditTab(CardType::Rune) {}

  void OnPageShow(const std::any& parameter) override;

 private:
  void OnPlaceClick(int index) override;
  std::vector<int> CardsInDeck() const override { return Team().GetRunes(); }
  void PutCardsInto(UserTeam& team, std::span<const int> cardIds) const override { team.SetRunes(cardIds); }
  std::vector<int> SortedCards() const override;
  std::string DeckSummary() const override;
  void ShowPlace(int index, int cardId) override;
  std::optional<std::string> Refusal(int index, int cardId) const override;
  void ShowList() override { CategoryToggleGroup->Show(RuneCategories()); }
  void OnCategoryValueChanged() { RefreshList(); }
};

}  // namespace velmor
