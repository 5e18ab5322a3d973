// A tab that edits one kind of card in the deck: the deck's places above a grid of the cards that are not in it. The
// player selects a card, presses Use, and taps one of the places that wobble. A subclass says which cards there are, in
// which order, and where they may go.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/collection/card_list.h"
#include "screens/deck/card_selection.h"
#include "screens/deck/edited_deck.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

struct DeckEditTabAccessor {
  Ref<CardSelection> VerticalLayout;
  Ref<Node> CandidateUis, CandidateUis_Slot, ListHeaderUis;
  Ref<CardList> CardSlots;
  std::vector<Ref<DeckPlaceSlot>> DeckSlotUis_Slots;
  Ref<Label> DeckSlotUis_Info, ListHeaderUis_CollectionCount;
  OptionalRef<Label> ListHeaderUis_SortingButton_Text;
  VELMOR_ACCESSOR(DeckEditTabAccessor, VerticalLayout, CandidateUis, CandidateUis_Slot, ListHeaderUis, CardSlots,
                  DeckSlotUis_Slots, DeckSlotUis_Info, ListHeaderUis_CollectionCount, ListHeaderUis_SortingButton_Text)
};

class DeckEditTab : public TabPage {
 public:
  VELMOR_COMPONENT(DeckEditTab, TabPage, Accessor, OnSortingButtonClicked)

  DeckEditTabAccessor Accessor;

  void OnPageShow(const std::any& parameter) override;
  void OnBackgroundClick() override { Cancel(); }
  void OnGoBackButtonClicked() override { Cancel(); }

 protected:
  explicit DeckEditTab(CardType cardType) : _cardType(cardType) {}

  const UserTeam& Team() const { return _deck->Team(); }
  DeckPlaceSlot& Place(int index) const { return *Accessor.DeckSlotUis_Slots.at(index); }
  // From Use until the card has landed in its place or been put away.
  bool IsChanging() const { return static_cast<bool>(_useCardSlot); }

  // The sort button goes round the enum's values.
  template <class Criteria>
  Criteria SortCriteria() const {
    const auto all = EnumValues<Criteria>();
    return all[_sortingCriteriaIndex % all.size()];
  }

  void RefreshList();
  void RefreshCount();
  void RefreshSummary();
  // Places the floating card or, without one, opens the dialog of the card that is there.
  virtual void OnPlaceClick(int index);

 private:
  virtual std::vector<int> CardsInDeck() const = 0;
  virtual void PutCardsInto(UserTeam& team, std::span<const int> cardIds) const = 0;
  // All that the grid could list, those in the deck included.
  virtual std::vector<int> SortedCards() const = 0;
  virtual std::string SortCriteriaName() const { return {}; }
  virtual std::string DeckSummary() const = 0;
  virtual void ShowPlace(int index, int cardId) = 0;
  // What the player is told when the card cannot go there.
  virtual std::optional<std::string> Refusal(int /*index*/, int /*cardId*/) const { return std::nullopt; }
  virtual void ShowList() { RefreshList(); }

  void OnCreate() override;
  void OnDisable() override;
  void OnSortingButtonClicked();
  void OnCardSlotClick(CollectionCardSlot& slot);
  void OpenCardDialog(int cardId);
  void UseCard(int cardId);
  void PlaceCard(int index);
  void Cancel();
  void ResetLayout();
  void ApplyLayout();
  bool IsInDeck(int cardId) const;
  int SummonerForSpells() const { return _cardType == CardType::Spell ? Team().SummonerCardId : kNoSummoner; }

  const CardType _cardType;
  DeckTabParameter _deck;
  size_t _sortingCriteriaIndex = 0;
  // The floating copy of the card that is being placed.
  Ref<CollectionCardSlot> _useCardSlot;
  Tween _appearing, _placing;
};

}  // namespace velmor
