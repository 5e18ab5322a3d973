// A grid of full-size cards of one kind, and what the pages that list cards need to know about any kind of card.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "ui/cards/collection_card_slot.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

// For the cards whose description depends on no summoner.
inline constexpr int kNoSummoner = -1;

bool OwnsCard(CardType type, int cardId);
// How many of these cards the player has found, out of how many.
std::string MakeFoundText(CardType type, std::span<const int> cardIds);
// The dialog of a card outside the deck. A character that the player lacks is shown without any button.
UiDialogHandle ShowListedCardDialog(CardType type, int cardId, int summonerCardId);

CollectionCardSlot& CreateCardSlot(CardType type, Node& parent);
void FillCardSlot(CollectionCardSlot& slot, int cardId, int summonerCardId);

// Goes on a node with a layout. A grid of spells or runes starts with room for the largest category of its kind, so
// that moving between categories only fills and hides slots; any other grid, or a category that outgrows the room,
// makes slots as they are needed. Slots are then reused.
class CardList : public Component {
 public:
  VELMOR_COMPONENT(CardList, Component, EmptyText)

  Ref<Node> EmptyText;
  Signal<CollectionCardSlot&> Clicked;

  // Spells are described as that summoner would cast them.
  void Show(CardType type, std::span<const int> cardIds, int summonerCardId);
  const std::vector<Ref<CollectionCardSlot>>& ShownSlots() const { return _shownSlots; }

 private:
  CollectionCardSlot& SlotAt(CardType type, size_t index);
  void MakeRoom(CardType type);

  std::map<CardType, std::vector<Ref<CollectionCardSlot>>> _cardSlots;
  std::vector<Ref<CollectionCardSlot>> _shownSlots;
};

}  // namespace velmor
