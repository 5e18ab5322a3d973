/*
 * Shows the main deck at a glance and lets the player choose another main summoner from a strip of
 * slots. OnPageShow takes the shared deck, builds the strip if there is none, fills the places and
 * only then listens for account events, whose handlers read that deck. Choosing a summoner just
 * sends a request; the display follows when OnParameterChanged brings another deck. _handle
 * gathers the loads of the shown deck, and OnChangeDeck drops taps until they are done.
 */
#include "screens/deck/main_scene_deck_overview.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/rows/summoner_card.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "net/requests/families/team_task_processor.h"
#include "resources/resource_manager.h"
#include "screens/deck/main_scene_deck_spell.h"
#include "screens/main/main_scene.h"
#include "screens/main/summoner_model_manager.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

// The template's selector has room for this many summoners, and grows with each further one.
constexpr int kSelectorPlaces = 4;
constexpr float kSelectorPlaceWidth = 125;
constexpr float kSelectorMaxWidth = 1125;

void MainScene_Deck_Overview::OnCreate() {
  using Self = MainScene_Deck_Overview;
  Accessor.Summoner_DeckSlot->BindOnClick(this, &Self::OnOpenChangeDeckUiButtonClicked);
  // The bound number is used as the deck's place, so the slots in the accessor must be in the same
  // order as the places of the deck.
  for (int i = 0; i < std::ssize(Accessor.Champion_Slots); ++i) {
    Accessor.Champion_Slots[i]->BindOnClick(this, &Self::OnChampionSlotClicked, i);
  }
  for (int i = 0; i < std::ssize(Accessor.Spell_Slots); ++i) {
    Accessor.Spell_Slots[i]->BindOnClick(this, &Self::OnSpellSlotClicked, i);
  }
}

void MainScene_Deck_Overview::OnPageShow(const std::any& parameter) {
  if (!parameter.has_value()) return;
  _deck = std::any_cast<DeckTabParameter>(parameter);
  // The slots outlive a page show, so the strip is built once. It must exist before the two calls
  // below, which walk over it.
  if (_deckSlots.empty()) BuildSelector();
  ShowDeck();
  ShowNewSummoners();
  // Also catches up with a change of summoner that was answered while another tab was open.
  G::SummonerModelManager().LoadOneSideSummonerModelAsync(SummonerCardId(), true);
  G::EventSystem().RegisterListener<UserSummonerCardChangeEvent>(this, &MainScene_Deck_Overview::ShowSummoners);
  G::EventSystem().RegisterListener<UserDataChangeEvent>(this, &MainScene_Deck_Overview::ShowCardCount);
}

void MainScene_Deck_Overview::OnPageHide(bool onDestroy) {
  if (!onDestroy) G::SummonerModelManager().Hide();
}

void MainScene_Deck_Overview::OnParameterChanged(const std::any& parameter) {
  // The pointer is replaced first, because everything after it reads the summoner through _deck.
  // The strip and the listeners stay, as they do not depend on which deck is shown.
  _deck = std::any_cast<DeckTabParameter>(parameter);
  ShowDeck();
  G::SummonerModelManager().LoadOneSideSummonerModelAsync(SummonerCardId(), true);
}

void MainScene_Deck_Overview::OnDisable() {
  G::EventSystem().UnregisterListenerAll(this);
  HideSelector();
}

void MainScene_Deck_Overview::BuildSelector() {
  for (const int cardId : SummonerCard::GetSortedEnableCardIds()) {
    const int index = static_cast<int>(_deckSlots.size());
    DeckSlot& slot = *_deckSlots.emplace_back(G::ResourceManager().Instantiate<DeckSlot>(
        ResourceCategoryType::UiTemplateMainScene, "DeckSlot", Accessor.Summoner_ChangeDeck_Slots.Get()));
    slot.Set(cardId);
    // Slots are only ever appended, so the bound index keeps pointing at the same slot.
    slot.BindOnClick(this, &MainScene_Deck_Overview::OnChangeDeck, index);
  }
  Node& panel = *Accessor.Summoner_ChangeDeck;
  // Six summoners add 2 * 125 = 250 to the width, four or fewer add nothing, and the sum stops at
  // 1125. std::ssize is signed, so a short list gives a negative number that max turns into 0. The
  // extra goes on top of the panel's present size, so a second run would widen it again.
  const float extra =
      kSelectorPlaceWidth * static_cast<float>(std::max<ptrdiff_t>(0, std::ssize(_deckSlots) - kSelectorPlaces));
  panel.SetSize({std::min(kSelectorMaxWidth, panel.Size().x + extra), panel.Size().y});
}

void MainScene_Deck_Overview::ShowDeck() {
  const UserTeam& team = _deck->Team();
  // A fresh group keeps the loads of the deck shown before from counting for this one. It has to
  // come before ShowSummoners, which already adds to it.
  _handle = {};
  ShowSummoners();
  for (int i = 0; i < std::ssize(Accessor.Champion_Slots); ++i) {
    _handle.Add(Accessor.Champion_Slots[i]->Set(team.GetChampionCard(i)));
  }
  for (int i = 0; i < std::ssize(Accessor.Spell_Slots); ++i) {
    _handle.Add(ShowSpellPlace(*Accessor.Spell_Slots[i], i, team.GetSpellCard(i), false));
  }
}

void MainScene_Deck_Overview::ShowSummoners() {
  for (const Ref<DeckSlot>& slot : _deckSlots) {
    slot->UpdateUi();
    slot->SetMainTagActive(slot->SummonerCardId() == SummonerCardId());
  }
  // For a summoner the player lacks, the name, picture and count stay as they were; the strip
  // above is updated in either case.
  if (!OwnsCard(CardType::Summoner, SummonerCardId())) return;
  Accessor.Summoner_Name->Text = SummonerCard::Table()[SummonerCardId()].Name;
  // This also runs when a summoner card changes, so such an event adds a load to the group and can
  // hold back a change of summoner for a moment.
  _handle.Add(Accessor.Summoner_DeckSlot->Set(SummonerCardId()));
  Accessor.Summoner_DeckSlot->SetMainTagActive(false);
  ShowCardCount();
}

void MainScene_Deck_Overview::ShowCardCount() {
  const UserSummonerCard* card = G::Uc().SummonerCards.TryGetValue(SummonerCardId());
  if (!card) return;
  const bool isUpgradable = card->IsUpgradable();
  Accessor.Summoner_CardCount->Show(card->Count, card->NextLevel());
  // The gauge and the upgrade button take turns: exactly one of them is active once the card is
  // found.
  Accessor.Summoner_CardCount->SetActive(!isUpgradable);
  Accessor.Summoner_UpgradeButton->SetActive(isUpgradable);
  // The cost reads through the pointer from NextLevel, and does so only for an upgradable card.
  // The gauge is given the same pointer as it is.
  if (isUpgradable) ShowGoldCost(*Accessor.Summoner_UpgradeButton_CostText, card->NextLevel()->RequiredGold);
}

void MainScene_Deck_Overview::ShowNewSummoners() {
  BadgeContext& badges = G::BadgeContext();
  // The strip opens by itself when there is a new summoner, and is closed otherwise, even if it
  // was open.
  Accessor.Summoner_ChangeDeck->SetActive(badges.GetNewCardCountGroupByCardType(CardType::Summoner) >= 1);
  for (const Ref<DeckSlot>& slot : _deckSlots) {
    const int cardId = slot->SummonerCardId();
    // A slot is animated only if its summoner is both new and still due an animation. Its id is
    // then noted with the badge context, which is asked again on the next show.
    if (!badges.IsNewCard(CardType::Summoner, cardId) || !badges.IsNeedShowUnlockAnimation(cardId)) continue;
    slot->ShowUnlockAnimation();
    badges.AddAlreadyShowUnlockAnimationCardId(cardId);
  }
}

void MainScene_Deck_Overview::OnOpenChangeDeckUiButtonClicked() {
  Accessor.Summoner_ChangeDeck->SetActive(!Accessor.Summoner_ChangeDeck->ActiveSelf());
}

// The page hears of the change, and hands this tab the new deck.
void MainScene_Deck_Overview::OnChangeDeck(int index) {
  const DeckSlot& slot = *_deckSlots[index];
  // The current summoner is ignored silently, a locked one gets a message, and a tap during
  // loading is dropped. The mark of a new card is removed only after all three checks, so a tap
  // that leads nowhere leaves it in place.
  if (slot.SummonerCardId() == SummonerCardId()) return;
  if (slot.Locked()) return G::UiManager().ShowSimpleMessageBox(Nls::Str("아직 획득하지 않은 가디언입니다."));
  if (!_handle.Completed()) return;
  G::BadgeContext().RemoveNewCardId(CardType::Summoner, slot.SummonerCardId());
  TeamTaskProcessor::ProcessSetMainSummoner(slot.SummonerCardId());
}

void MainScene_Deck_Overview::OnInfoButtonClicked() {
  HideSelector();
  if (SummonerCardId() >= 1) UiDialogHelper::ShowCardDialog(CardType::Summoner, SummonerCardId(), true, kNoSummoner);
}

void MainScene_Deck_Overview::OnChampionSlotClicked(int index) {
  const int cardId = _deck->Team().GetChampionCard(index);
  // Ids below 1 mean an empty place, which opens nothing.
  if (cardId >= 1) UiDialogHelper::ShowCardDialog(CardType::Champion, cardId, true, kNoSummoner);
}

void MainScene_Deck_Overview::OnSpellSlotClicked(int index) {
  const int cardId = _deck->Team().GetSpellCard(index);
  // Unlike the champion dialog, this one is given the deck's summoner, as the edit tab does for
  // spells.
  if (cardId >= 1) UiDialogHelper::ShowCardDialog(CardType::Spell, cardId, true, SummonerCardId());
}

}  // namespace velmor
