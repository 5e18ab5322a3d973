// The tab that edits the deck's three champions. The menu's tutorial walks the player through it, and asks it how far
// they have got.
#pragma once

#include "screens/deck/deck_edit_tab.h"

namespace velmor {

class MainScene_Deck_Champion : public DeckEditTab {
 public:
  VELMOR_NESTED_ENUM(ChampionSortCriteria, int, UnlockTierLevel, Type, Level);

  MainScene_Deck_Champion() : DeckEditTab(CardType::Champion) {}

  // A card is selected and its menu has come to rest.
  bool IsReadyCardMenuStepForTutorial() const;
  bool IsReadyUseStepForTutorial() const { return IsChanging(); }
  bool IsClickedSlotToChangeForTutorial() const { return _isClickedSlotToChangeForTutorial; }
  bool IsCompletedUseStepForTutorial() const { return !IsChanging(); }

 private:
  void OnEnable() override;
  void OnPlaceClick(int index) override;
  std::vector<int> CardsInDeck() const override { return Team().GetChampionCards(); }
  void PutCardsInto(UserTeam& team, std::span<const int> cardIds) const override { team.SetChampionCards(cardIds); }
  std::vector<int> SortedCards() const override;
  std::string SortCriteriaName() const override;
  std::string DeckSummary() const override;
  void ShowPlace(int index, int cardId) override;
  Node* FirstOwnedCard() const;

  bool _isClickedSlotToChangeForTutorial = false;
};

}  // namespace velmor
