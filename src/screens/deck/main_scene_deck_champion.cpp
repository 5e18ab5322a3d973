/*
 * Supplies the champion side of the edit tab: which cards are listed and in what order, the
 * summary line and the drawing of a place. The base class drives selecting and placing, and calls
 * these overrides as it goes. For the tutorial, the tab offers the first owned card and place 0,
 * and remembers a tap on a place made while a card was floating.
 */
#include "screens/deck/main_scene_deck_champion.h"

#include "core/locale/nls.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/display/card_texts.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

using Criteria = MainScene_Deck_Champion::ChampionSortCriteria;

// 0 for an empty place, and for a card that the player lacks.
int OwnedLevel(int cardId) {
  const UserCard* card = G::Uc().ChampionCards.TryGetValue(cardId);
  return card ? card->Level : 0;
}

// Keys compare element by element, smallest first, with unset elements 0. Under the first two
// criteria a leading 1 puts missing cards last. By level the sign is turned: level 5 gives -5 and
// comes before level 2 with -2, and a missing card gives 0 and follows both.
std::array<int, 3> SortKey(Criteria criteria, int cardId) {
  const ChampionCard& card = ChampionCard::Table()[cardId];
  const int missing = !OwnsCard(CardType::Champion, cardId);
  if (criteria == Criteria::UnlockTierLevel) return {missing, card.UnlockTierLevel};
  if (criteria == Criteria::Type) return {missing, static_cast<int>(card.Type), card.SortPriority};
  return {-OwnedLevel(cardId)};
}

}  // namespace

bool MainScene_Deck_Champion::IsReadyCardMenuStepForTutorial() const {
  return Accessor.VerticalLayout->Selected() && !Accessor.VerticalLayout->IsCentering();
}

void MainScene_Deck_Champion::OnEnable() {
  // Nothing else clears this flag, so a tap is remembered until the tab is next enabled.
  _isClickedSlotToChangeForTutorial = false;
  // The base class's OnDisable removes the listener, which is why it is registered anew on each
  // enable.
  G::EventSystem().RegisterListener<UserChampionCardChangeEvent>(this, [this] { RefreshSummary(); });
  OfferToTutorial(*this, TutorialControl::ChampionCard, [this] { return FirstOwnedCard(); });
  OfferToTutorial(*this, TutorialControl::ChampionSlot, [this] { return &Place(0).GetNode(); });
}

void MainScene_Deck_Champion::OnPlaceClick(int index) {
  if (IsChanging() && TutorialHelper::IsDoingPreGametutorial()) _isClickedSlotToChangeForTutorial = true;
  DeckEditTab::OnPlaceClick(index);
}

std::vector<int> MainScene_Deck_Champion::SortedCards() const {
  std::vector<int> cardIds;
  for (const ChampionCard& card : ChampionCard::Table()) {
    if (card.IsEnable) cardIds.push_back(card.Id);
  }
  // The sort is stable, so cards with equal keys keep the order of the table.
  std::ranges::stable_sort(cardIds, {}, [this](int id) { return SortKey(SortCriteria<Criteria>(), id); });
  return cardIds;
}

std::string MainScene_Deck_Champion::SortCriteriaName() const { return Nls::Str(SortCriteria<Criteria>()); }

std::string MainScene_Deck_Champion::DeckSummary() const {
  int levels = 0;
  for (const int cardId : CardsInDeck()) levels += OwnedLevel(cardId);
  // The text uses the exact average and the colour a whole one. Levels 4, 3 and 3 make 10, shown
  // as +2.3, while the grade is taken for level 3. Empty places add 0 but still count in the
  // divisor, and the max below shows an empty deck as +0.0 instead of -1.0.
  const float average = static_cast<float>(levels) / UserTeam::kChampionSlots;
  const Color color = GetGradeColor(UserCard::GetGrade(levels / UserTeam::kChampionSlots));
  return Format("{0}: <color=#{1}FF>+{2:F1}</color>", Nls::Str("Average Hero Upgrade"), ColorToHex(color),
                std::max(0.0f, average - 1));
}

void MainScene_Deck_Champion::ShowPlace(int index, int cardId) {
  dynamic_cast<ChampionCardSlotInDeck&>(Place(index)).Set(cardId);
}

Node* MainScene_Deck_Champion::FirstOwnedCard() const {
  // Goes by the order on screen, so the result changes with the sorting. It is null when no shown
  // card is owned.
  for (const Ref<CollectionCardSlot>& slot : Accessor.CardSlots->ShownSlots()) {
    if (!slot->IsLocked()) return &slot->GetNode();
  }
  return nullptr;
}

}  // namespace velmor
