// Finding one's way round the deck page and the collection, for offline and online games alike.
#pragma once

#include "model/rules/decks.h"
#include "screens/deck/main_scene_deck.h"
#include "support/data/starter_cards.h"
#include "support/launcher/online_game_test.h"
#include "ui/cards/collection_card_slot.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {

constexpr int kEpicSummonerRune = 130003, kEpicMinionRune = 130009;

template <class Base>
class CardPagesTest : public Base {
 protected:
  static UserTeam Deck() { return UserExtensions::GetMainTeam(G::Uc()); }

  static Selector Card(int cardId) {
    return {"card " + std::to_string(cardId), [cardId](const Node& node) {
              const auto* slot = node.GetComponent<CollectionCardSlot>();
              return slot && slot->CardId() == cardId;
            }};
  }
  static std::string Place(int index) { return "DeckSlotUis/Place" + std::to_string(index); }

  // The cards of the grid, in their order.
  std::vector<int> Listed() {
    std::vector<int> cardIds;
    for (const auto* slot : this->Get("CardSlots").template GetComponentsInChildren<CollectionCardSlot>()) {
      cardIds.push_back(slot->CardId());
    }
    return cardIds;
  }

  // Shown or hidden.
  int SlotsMade() {
    return static_cast<int>(
        this->Get("CardSlots").template GetComponentsInChildren<CollectionCardSlot>(Inactive::Include).size());
  }

  // Waits out a button's guard against double clicks too.
  void Choose(const Selector& target) {
    this->WaitAndTap(target);
    this->Wait(0.4f);
  }
  void OpenDeckTab(const std::string& tab) {
    Choose("DeckButton");
    Choose(tab);
  }
  void PickUp(int cardId) {
    Choose(Card(cardId));
    Choose("UseButton");
  }
  void Swap(int cardId, int place) {
    PickUp(cardId);
    this->Tap(Place(place));
    this->WaitUntilGone("CandidateUis");
  }
  void ExpectToast(const std::string& text) {
    this->WaitFor(ByText(text));
    this->WaitUntilGone(ByText(text));
  }
};

using DeckTest = CardPagesTest<GameTest>;

}  // namespace velmor
