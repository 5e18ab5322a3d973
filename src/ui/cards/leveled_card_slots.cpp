/*
 * Draws champion and summoner cards with their level, copy gauge and tier. Both SetAsync overloads
 * store the id, settle the gauge and then hand a level to ShowFace, which draws the rest. The
 * subclasses listen for changes to their own kind of card and pass those that concern this id to
 * OnOwnCardChanged, which draws the card again from the player's copy.
 */
#include "ui/cards/leveled_card_slots.h"

#include "core/events/event_system.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "net/requests/families/dev_task_processor.h"
#include "net/session/session.h"
#include "ui/display/card_texts.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"

namespace velmor {

constexpr int kCopiesForDevelopers = 500;

AsyncGroupHandle LeveledCardSlot::SetAsync(int cardId, const UserCard* userCard) {
  _cardId = cardId;
  const UserCard* card = userCard ? userCard : OwnCard();
  // The gauge needs the player to own the card, even when a copy is passed in; the level below
  // comes from that copy regardless, or is 0 when there is none at all.
  ShowCount(IsLocked() ? nullptr : card);
  return ShowFace(card ? card->Level : 0);
}

AsyncGroupHandle LeveledCardSlot::SetAsync(int cardId, const Presentation& presentation) {
  _cardId = cardId;
  // Stored before ShowFace, whose lock and badge updates depend on it.
  _ignoreCardInfoChange = presentation.IgnoreCardInfoChange;
  // A null copy hides the gauge, so it is also hidden when the player lacks the card.
  ShowCount(presentation.HideCardCountUi ? nullptr : OwnCard());
  Node& gauge = CardCount->GetNode();
  gauge.SetLocalScale(presentation.CardCountScale);
  if (presentation.GageWidth) gauge.SetSize({*presentation.GageWidth, gauge.Size().y});
  return ShowFace(presentation.CardLevel);
}

void LeveledCardSlot::Refresh() {
  // A card that the player lacks is left as it was drawn.
  if (!IsLocked()) SetAsync(_cardId);
}

void LeveledCardSlot::OnEnable() {
  CollectionCardSlot::OnEnable();
  // The order matters: the user is read only once HasUc has confirmed that there is one.
  PlusButton->SetActive(!G::OfflineMode() && G::HasUc() && G::Uc().User->Permission > UserPermission::Administrator);
}

void LeveledCardSlot::OnOwnCardChanged() {
  if (!_ignoreCardInfoChange) SetAsync(_cardId);
}

AsyncGroupHandle LeveledCardSlot::ShowFace(int level) {
  // Looks the stored id up in the card table, so `_cardId` must be set before this.
  const Face face = GetFace();
  Name->Text = face.Name;
  ShowLevelMark(*Level, level);
  UpdateLock();
  UnlockTierLevel->Text = TierName(face.UnlockTierLevel);
  RefreshBadge();
  return {{LoadSpriteAsync(*Illust, ResourceCategoryType::IllustUnitCard, face.ResourceName),
           LoadFrame(*Frame, "Card_C_{0:00}", UserCard::GetGrade(level))}};
}

void LeveledCardSlot::ShowCount(const UserCard* card) {
  CardCount->SetActive(card != nullptr);
  if (card) CardCount->Show(card->Count, LevelAfter(*card));
}

void LeveledCardSlot::OnPlusButtonClicked() {
  if (_cardId >= 1) DevTaskProcessor::ProcessDevGainGoods(Copies(kCopiesForDevelopers));
}

void ChampionCardSlot::OnEnable() {
  LeveledCardSlot::OnEnable();
  G::EventSystem().RegisterListener<UserChampionCardChangeEvent>(
      this, [this](const UserChampionCardChangeEvent& event) {
        // The map holds the changed cards, so a change to other champions does not redraw this
        // one.
        if (event.ChampionCardsTracker.ChangeMap.contains(_cardId)) OnOwnCardChanged();
      });
}

LeveledCardSlot::Face ChampionCardSlot::GetFace() const {
  const ChampionCard& card = ChampionCard::Table()[_cardId];
  return {card.Name, card.ResourceName(), card.UnlockTierLevel};
}

const UserCard* ChampionCardSlot::OwnCard() const { return G::Uc().ChampionCards.TryGetValue(_cardId); }

const CardLevel* ChampionCardSlot::LevelAfter(const UserCard& card) const {
  // A plain UserCard does not tell which kind it is, so it is wrapped in the champion type to ask
  // for the next level.
  return UserChampionCard{{card}}.NextLevel();
}

void SummonerCardSlot::OnEnable() {
  LeveledCardSlot::OnEnable();
  G::EventSystem().RegisterListener<UserSummonerCardChangeEvent>(
      this, [this](const UserSummonerCardChangeEvent& event) {
        if (event.SummonerCardsTracker.ChangeMap.contains(_cardId)) OnOwnCardChanged();
      });
}

LeveledCardSlot::Face SummonerCardSlot::GetFace() const {
  const SummonerCard& card = SummonerCard::Table()[_cardId];
  return {card.Name, card.ResourceName(), card.UnlockTierLevel};
}

const UserCard* SummonerCardSlot::OwnCard() const { return G::Uc().SummonerCards.TryGetValue(_cardId); }

const CardLevel* SummonerCardSlot::LevelAfter(const UserCard& card) const {
  return UserSummonerCard{{card}}.NextLevel();
}

}  // namespace velmor
