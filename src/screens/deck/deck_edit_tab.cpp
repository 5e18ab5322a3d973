#include "screens/deck/deck_edit_tab.h"

#include "core/events/event_system.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/engine.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"

namespace velmor {

constexpr float kAppearAlpha = 0.2f;
constexpr float kAppearSeconds = 0.2f;
constexpr float kPlacedScale = 0.4f;
constexpr float kPlaceMoveSeconds = 0.15f;
constexpr float kPlaceFadeSeconds = 0.3f;

void DeckEditTab::OnCreate() {
  Accessor.CardSlots->Clicked.Add(this, &DeckEditTab::OnCardSlotClick);
  for (int i = 0; i < std::ssize(Accessor.DeckSlotUis_Slots); ++i)
    Place(i).BindOnClick(this, &DeckEditTab::OnPlaceClick, i);
}

void DeckEditTab::OnPageShow(const std::any& parameter) {
  if (!parameter.has_value()) return;
  _deck = std::any_cast<DeckTabParameter>(parameter);
  ApplyLayout();
  const std::vector<int> cardIds = CardsInDeck();
  for (int i = 0; i < std::ssize(cardIds); ++i) ShowPlace(i, cardIds[i]);
  RefreshSummary();
  ShowList();
  Accessor.VerticalLayout->ScrollToTop();
}

// Every way of leaving the tab comes through here: another tab, another page, another scene, the end of the game.
void DeckEditTab::OnDisable() {
  G::EventSystem().UnregisterListenerAll(this);
  ResetLayout();
  if (_deck) _deck->TrySaveTeam();
}

void DeckEditTab::RefreshList() {
  Accessor.VerticalLayout->ReleaseSelection();
  std::vector<int> cardIds = SortedCards();
  std::erase_if(cardIds, [this](int id) { return IsInDeck(id); });
  Accessor.CardSlots->Show(_cardType, cardIds, SummonerForSpells());
  if (Accessor.ListHeaderUis_SortingButton_Text) Accessor.ListHeaderUis_SortingButton_Text->Text = SortCriteriaName();
  RefreshCount();
}

void DeckEditTab::RefreshCount() {
  Accessor.ListHeaderUis_CollectionCount->Text = MakeFoundText(_cardType, SortedCards());
}

void DeckEditTab::RefreshSummary() { Accessor.DeckSlotUis_Info->Text = DeckSummary(); }

void DeckEditTab::OnSortingButtonClicked() {
  ++_sortingCriteriaIndex;
  RefreshList();
}

void DeckEditTab::OnCardSlotClick(CollectionCardSlot& slot) {
  CardSelection& selection = *Accessor.VerticalLayout;
  const bool wasSelected = selection.Selected() == &slot;
  selection.ReleaseSelection();
  if (wasSelected) return;
  // A card that a menu lesson lifted goes back under its curtain first, so that nothing but the lesson moves the list
  // while it brings the card to the middle.
  if (MenuGuide* guide = TutorialHelper::Guide(); guide && guide->IsDoingPreGametutorial)
    guide->RestoreLiftedUiWithin(Accessor.CardSlots->GetNode());

  const int cardId = slot.CardId();
  G::BadgeContext().RemoveNewCardId(_cardType, cardId);
  if (slot.IsLocked()) {
    selection.CenterToItem(slot.GetNode());
    return OpenCardDialog(cardId);
  }
  selection.Select(slot, {CardMenus::MenuType::Deck, _cardType, cardId, IsInDeck(cardId)},
                   [this, cardId](ButtonClickResult result) {
                     result == ButtonClickResult::Use ? UseCard(cardId) : OpenCardDialog(cardId);
                   });
}

// The dialog has a Use button of its own. By the time it closes, the player may have been sent to the shop.
void DeckEditTab::OpenCardDialog(int cardId) {
  ShowListedCardDialog(_cardType, cardId, SummonerForSpells())
      .Hidden(this, [this, cardId](const UiDialogHandle& dialog) {
        if (dialog.Result<bool>() == true && IsActiveAndEnabled()) UseCard(cardId);
      });
}

void DeckEditTab::UseCard(int cardId) {
  if (IsChanging() || IsInDeck(cardId) || !OwnsCard(_cardType, cardId)) return;
  Accessor.VerticalLayout->ReleaseSelection();
  _useCardSlot = &CreateCardSlot(_cardType, *Accessor.CandidateUis_Slot);
  ApplyLayout();
  FillCardSlot(*_useCardSlot, cardId, SummonerForSpells());
  _useCardSlot->ShowGlow();
  _useCardSlot->CanvasGroup->Alpha = kAppearAlpha;
  _appearing = Tweens::Fade(*_useCardSlot->CanvasGroup, 1, kAppearSeconds);
  for (int i = 0; i < std::ssize(Accessor.DeckSlotUis_Slots); ++i) {
    if (!Refusal(i, cardId)) Place(i).Shake();
  }
}

void DeckEditTab::OnPlaceClick(int index) {
  if (!IsChanging()) {
    Accessor.VerticalLayout->ReleaseSelection();
    const int cardId = Place(index).CardId();
    if (cardId >= 1) UiDialogHelper::ShowCardDialog(_cardType, cardId, true, SummonerForSpells());
  } else if (!_placing.IsPlaying()) {
    PlaceCard(index);
  }
}

// The deck changes at the tap, so whatever cuts the animation short loses nothing.
void DeckEditTab::PlaceCard(int index) {
  const int cardId = _useCardSlot->CardId();
  if (const auto refusal = Refusal(index, cardId)) return G::UiManager().ShowSimpleMessageBox(*refusal);

  ShowPlace(index, cardId);
  for (const Ref<DeckPlaceSlot>& place : Accessor.DeckSlotUis_Slots) place->StopShaking();
  std::vector<int> cardIds = CardsInDeck();
  cardIds.at(index) = cardId;
  UserTeam team = Team();
  PutCardsInto(team, cardIds);
  _deck->Change(std::move(team));
  RefreshSummary();
  RefreshList();

  G::Audio().Play("SFX_CardInsert");
  Node& card = _useCardSlot->GetNode();
  _appearing.Complete();
  _placing = Tweens::Sequence(this)
                 .Append(Tweens::Move(card, Place(index).GetNode().Position(), kPlaceMoveSeconds))
                 .Join(Tweens::Scale(card, kPlacedScale, kPlaceMoveSeconds))
                 .Join(Tweens::Fade(*_useCardSlot->CanvasGroup, 0, kPlaceFadeSeconds))
                 .OnKill(this, &DeckEditTab::ResetLayout);
}

void DeckEditTab::Cancel() {
  Accessor.VerticalLayout->ReleaseSelection();
  ResetLayout();
}

// Also when the card's flight into the deck ends, cut short or not, so that the tab never stays in the middle of a
// change.
void DeckEditTab::ResetLayout() {
  const auto card = std::exchange(_useCardSlot, nullptr);
  if (!card) return;
  _placing.Kill();
  card->GetNode().Destroy();
  for (const Ref<DeckPlaceSlot>& place : Accessor.DeckSlotUis_Slots) place->StopShaking();
  ApplyLayout();
}

void DeckEditTab::ApplyLayout() {
  Accessor.CandidateUis->SetActive(IsChanging());
  Accessor.ListHeaderUis->SetActive(!IsChanging());
  Accessor.CardSlots->SetActive(!IsChanging());
  Accessor.VerticalLayout->ScrollToTop();
  Accessor.VerticalLayout->ScrollView->Axes = IsChanging() ? ScrollAxes::None : ScrollAxes::Vertical;
}

bool DeckEditTab::IsInDeck(int cardId) const { return std::ranges::count(CardsInDeck(), cardId) > 0; }

}  // namespace velmor
