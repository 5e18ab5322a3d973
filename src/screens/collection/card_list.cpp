/*
 * Answers questions about cards of any kind by branching on the card type or on the slot's class,
 * and fills a grid with them. Showing a list hides the slots of the previous one, prepares room if
 * this kind has no slots yet, and then gives the nth card the nth slot of its kind. Slots stay in
 * a separate pool for each kind, so switching kinds never mixes them, and one click handler per
 * slot forwards taps to `Clicked`.
 */
#include "screens/collection/card_list.h"

#include "core/text/format.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "model/player_state.h"
#include "model/rules/ownership.h"
#include "resources/resource_manager.h"
#include "ui/cards/crafted_card_slots.h"
#include "ui/cards/leveled_card_slots.h"
#include "ui/dialogs/arguments/card_info.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/card_texts.h"

namespace velmor {

bool OwnsCard(CardType type, int cardId) {
  switch (type) {
    case CardType::Summoner:
      return UserExtensions::HasSummonerCard(G::Uc(), cardId);
    case CardType::Champion:
      return UserExtensions::HasChampionCard(G::Uc(), cardId);
    case CardType::Spell:
      return UserExtensions::HasSpellCard(G::Uc(), cardId);
    case CardType::Rune:
      return UserExtensions::HasRune(G::Uc(), cardId);
  }
  return false;
}

// Counts the owned ids against the whole list: with 3 of 8 owned, the text is made from 3 and 8. A
// repeated id would count twice on both sides.
std::string MakeFoundText(CardType type, std::span<const int> cardIds) {
  const auto found = std::ranges::count_if(cardIds, [type](int id) { return OwnsCard(type, id); });
  return VelmorUtility::MakeFoundCardCountString(static_cast<int>(found), static_cast<int>(cardIds.size()));
}

UiDialogHandle ShowListedCardDialog(CardType type, int cardId, int summonerCardId) {
  if (type == CardType::Summoner && !OwnsCard(type, cardId)) {
    return G::UiManager().ShowPopup("SummonerCardInfoDialog",
                                    SummonerCardInfoDialogArgument{.CardId = cardId, .HideButtonUis = true});
  }
  if (type == CardType::Champion && !OwnsCard(type, cardId)) {
    return G::UiManager().ShowPopup("ChampionCardInfoDialog",
                                    ChampionCardInfoDialogArgument{.CardId = cardId, .HideButtonUis = true});
  }
  return UiDialogHelper::ShowCardDialog(type, cardId, false, summonerCardId);
}

CollectionCardSlot& CreateCardSlot(CardType type, Node& parent) {
  return *Ref<CollectionCardSlot>(G::ResourceManager().Instantiate<CollectionCardSlot>(
      ResourceCategoryType::UiTemplateMainScene, Format("{0}CardSlot", EnumName(type)), &parent));
}

// Tries the two special slot classes first and treats the rest as leveled. The last cast is to a
// reference, so a slot of any other class throws `std::bad_cast`. Only spells use
// `summonerCardId`.
void FillCardSlot(CollectionCardSlot& slot, int cardId, int summonerCardId) {
  if (auto* spell = dynamic_cast<SpellCardSlot*>(&slot)) {
    spell->SetAsync(cardId, summonerCardId, 1, true);
  } else if (auto* rune = dynamic_cast<RuneCardSlot*>(&slot)) {
    rune->SetAsync(cardId);
  } else {
    dynamic_cast<LeveledCardSlot&>(slot).SetAsync(cardId);
  }
}

void CardList::Show(CardType type, std::span<const int> cardIds, int summonerCardId) {
  // The exchange empties `_shownSlots` at once, which also restarts the index below at 0. The old
  // slots may be of another kind, so they are hidden here rather than while filling.
  for (const Ref<CollectionCardSlot>& slot : std::exchange(_shownSlots, {})) slot->SetActive(false);
  MakeRoom(type);
  for (const int cardId : cardIds) {
    // The number of slots shown so far is the next index. With room for 5 and 3 cards, slots 0 to
    // 2 are filled while 3 and 4 stay hidden.
    CollectionCardSlot& slot = SlotAt(type, _shownSlots.size());
    slot.SetActive(true);
    FillCardSlot(slot, cardId, summonerCardId);
    _shownSlots.emplace_back(&slot);
  }
  EmptyText->SetActive(cardIds.empty());
}

// The spells of one summoner with the common ones, or the runes of one type.
void CardList::MakeRoom(CardType type) {
  // Summoners and champions get a room of 0, so their pools stay empty here and grow in SlotAt.
  if (!_cardSlots[type].empty()) return;
  int room = 0;
  if (type == CardType::Spell) room = SpellCard::GetMaxSpellCountUsableOnDeckGroupBySummoner();
  if (type == CardType::Rune) room = Rune::GetMaxCollectableRuneCountGroupByType();
  for (int i = 0; i < room; ++i) SlotAt(type, i).SetActive(false);
}

CollectionCardSlot& CardList::SlotAt(CardType type, size_t index) {
  std::vector<Ref<CollectionCardSlot>>& slots = _cardSlots[type];
  // Only the index just past the end makes a slot, so callers must count up without gaps; a larger
  // index would read outside the vector.
  if (index == slots.size()) {
    // A copy of the reference, not a reference into the vector, because the click handler outlives
    // any reallocation as the pool grows.
    const Ref<CollectionCardSlot> slot = slots.emplace_back(&CreateCardSlot(type, GetNode()));
    slot->BindOnClick(this, [this, slot] { Clicked(*slot); });
  }
  return *slots[index];
}

}  // namespace velmor
