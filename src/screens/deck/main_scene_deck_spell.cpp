/*
 * Fills and edits the spell page of a deck on top of DeckEditTab, whose hooks it overrides. The
 * base tab handles the picking; this code supplies the ordered list of cards, the summary, the
 * slot display and the rule on which spell fits which place. That rule hangs on one index,
 * kUltimatePlace, which the display, the refusal and the tutorial share, so they stay in step.
 */
#include "screens/deck/main_scene_deck_spell.h"

#include "core/locale/nls.h"
#include "data/rows/spell_card.h"
#include "model/events/user_events.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {

constexpr int kUltimatePlace = 0;

AsyncGroupHandle ShowSpellPlace(DeckPlaceSlot& place, int index, int spellCardId, bool showUltimateDecoBg) {
  // The cast is to a reference, so a place that is not a SpellSlot throws std::bad_cast.
  return dynamic_cast<SpellSlot&>(place).SetAsync(
      spellCardId, {.IsUltimate = index == kUltimatePlace, .ShowUltimateDecoBg = showUltimateDecoBg});
}

void MainScene_Deck_Spell::OnEnable() {
  G::EventSystem().RegisterListener<UserSpellCardChangeEvent>(this, [this] { RefreshCount(); });
  OfferToTutorial(*this, TutorialControl::SpellSlot, [this] { return &Place(kUltimatePlace).GetNode(); });
}

// An empty place is the tutorial's to fill.
void MainScene_Deck_Spell::OnPlaceClick(int index) {
  if (Place(index).CardId() >= 1) DeckEditTab::OnPlaceClick(index);
}

std::vector<int> MainScene_Deck_Spell::SortedCards() const {
  std::vector<int> cardIds;
  for (const SpellCard* card : SpellCard::GetCardsOnlyUsableOnDeck(Team().SummonerCardId, false, true)) {
    cardIds.push_back(card->Id);
  }
  const bool byMana = SortCriteria<SpellSortCriteria>() == SpellSortCriteria::Mana;
  // Tuples compare from the left and false sorts before true, so owned cards lead: an owned spell
  // of mana 5, (false, 5), precedes an unowned one of mana 2, (true, 2).
  std::ranges::stable_sort(cardIds, {}, [byMana](int id) {
    const SpellCard& card = SpellCard::Table()[id];
    return std::tuple(!OwnsCard(CardType::Spell, id), byMana ? card.ManaCost : static_cast<int>(card.Grade),
                      card.SortOrder);
  });
  return cardIds;
}

std::string MainScene_Deck_Spell::SortCriteriaName() const { return Nls::Str(SortCriteria<SpellSortCriteria>()); }

std::string MainScene_Deck_Spell::DeckSummary() const {
  int mana = 0;
  for (const int cardId : CardsInDeck()) {
    if (cardId >= 1) mana += SpellCard::Table()[cardId].ManaCost;
  }
  // Empty places count as zero mana, since the divisor is the number of slots: four spells of 4
  // mana among eight slots give 2.0.
  return Format("{0}: {1:F1}", Nls::Str("Average Mana Cost"), static_cast<float>(mana) / UserTeam::kSpellSlots);
}

std::optional<std::string> MainScene_Deck_Spell::Refusal(int index, int cardId) const {
  const bool isUltimate = SpellCard::Table()[cardId].IsUltimate;
  // Both sides must agree: an ultimate in place 3 compares true with false and is refused.
  if (isUltimate == (index == kUltimatePlace)) return std::nullopt;
  return isUltimate ? Nls::Str("궁극주문은 궁극주문 슬롯에만 장착할 수 있습니다.")
                    : Nls::Str("궁극주문 슬롯에는 궁극주문만 장착할 수 있습니다.");
}

}  // namespace velmor
