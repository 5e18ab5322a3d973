/*
 * Fits the edit tab to runes: the list is hidden until rune contents are unlocked, the cards come
 * from the selected category, and a place can refuse a card. While a rune is floating, a tap on a
 * place goes straight to the base class. Otherwise the tap checks the player's level, switches to
 * the category of the place, and leaves the dialog to the base class.
 */
#include "screens/deck/main_scene_deck_rune.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/rules/game_rule.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "model/rules/decks.h"
#include "model/rules/progress.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/card_texts.h"

namespace velmor {

void MainScene_Deck_Rune::OnPageShow(const std::any& parameter) {
  if (!parameter.has_value()) return;
  const bool isUnlocked = UserExtensions::IsRuneContentsUnlocked(G::Uc());
  LockedUis->SetActive(!isUnlocked);
  Accessor.VerticalLayout->SetActive(isUnlocked);
  // A locked tab never receives the deck. The base class's OnDisable allows for that and saves
  // only if it has one.
  if (!isUnlocked) return;
  DeckEditTab::OnPageShow(parameter);
  G::EventSystem().RegisterListener<UserRuneChangeEvent>(this, [this] { RefreshCount(); });
}

void MainScene_Deck_Rune::OnPlaceClick(int index) {
  if (IsChanging()) return DeckEditTab::OnPlaceClick(index);

  Accessor.VerticalLayout->ReleaseSelection();
  if (G::Uc().User->Level < GameRule::Data().RuneRequiredUserLevels.at(index)) {
    return G::UiManager().ShowSimpleMessageBox(Nls::Str(ResultCode::RuneRequiredLevelNotEnough));
  }
  // This comes before the check for an empty place, so that tapping one still switches the list. A
  // type without a category leaves the selection alone.
  const auto category = std::ranges::find(kRuneCategoryTypes, Rune::GetSlotRuneType(index));
  if (category != kRuneCategoryTypes.end()) {
    CategoryToggleGroup->SelectButton(static_cast<int>(category - kRuneCategoryTypes.begin()));
  }
  if (Place(index).CardId() < 1) return G::UiManager().ShowSimpleMessageBox(Nls::Str("It is an empty slot."));
  DeckEditTab::OnPlaceClick(index);
}

// A category comes with its best grades first.
std::vector<int> MainScene_Deck_Rune::SortedCards() const {
  std::vector<int> cardIds = CategoryToggleGroup->Selected().CardIds;
  // Owned runes move to the front, and both groups keep their order: from 1, 2, 3, 4 with 2 and 4
  // owned comes 2, 4, 1, 3.
  std::ranges::stable_partition(cardIds, [](int id) { return OwnsCard(CardType::Rune, id); });
  return cardIds;
}

std::string MainScene_Deck_Rune::DeckSummary() const {
  int grades = 0, count = 0;
  for (const int runeId : CardsInDeck()) {
    if (runeId < 1) continue;
    grades += static_cast<int>(Rune::Table()[runeId].Grade);
    ++count;
  }
  // Whole division rounds down: grades 3, 4 and 4 give 11 / 3 = 3. Empty places are left out of
  // the divisor, unlike in the champion summary, and the check on count avoids dividing by zero.
  const CardGradeType grade = count > 0 ? static_cast<CardGradeType>(grades / count) : CardGradeType::None;
  return Format("{0}: <color=#{1}FF>{2}</color>", Nls::Str("Average Rune Grade"), ColorToHex(GetGradeColor(grade)),
                Nls::Str(grade));
}

void MainScene_Deck_Rune::ShowPlace(int index, int cardId) { dynamic_cast<RuneSlot&>(Place(index)).Set(index, cardId); }

// UseCard wobbles only the places that give no text here, and PlaceCard shows the text and leaves
// the deck unchanged.
std::optional<std::string> MainScene_Deck_Rune::Refusal(int index, int cardId) const {
  const ResultCode result = UserExtensions::CanEquipRune(G::Uc(), index, cardId);
  return result == ResultCode::Ok ? std::nullopt : std::optional(Nls::Str(result));
}

}  // namespace velmor
