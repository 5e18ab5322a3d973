/*
 * Shows one summoner of the deck overview from the player's current cards: the lock and greyness
 * from ownership, the frame and level mark from the card's level. Set changes the summoner,
 * UpdateUi rereads the same one, and the badge follows the badge context while the slot is
 * enabled. The unlock animation runs as a separate task and ends by rereading the lock.
 */
#include "ui/cards/deck_slot.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"
#include "model/player_state.h"
#include "ui/badges/badge_context.h"
#include "ui/display/card_texts.h"

namespace velmor {

AsyncGroupHandle DeckSlot::Set(int summonerCardId) {
  AsyncGroupHandle loads;
  // The illustration fades only when the summoner changes; everything below is reread even for the
  // same one.
  if (std::exchange(_cardId, summonerCardId) != summonerCardId) {
    loads.Add(ReplacePicture(*IllustMask_Illust, *IllustMask_OldIllust, ResourceCategoryType::IllustUnitCard,
                             SummonerCard::Table()[summonerCardId].ResourceName(), false));
  }
  SetMainTagActive(summonerCardId == G::Uc().User->MainSummonerId);
  RefreshLock();
  RefreshBadge();
  loads.Add(RefreshLevel());
  return loads;
}

void DeckSlot::UpdateUi() {
  // No summoner has been set yet, so there is nothing to refresh.
  if (_cardId < 1) return;
  RefreshLock();
  RefreshLevel();
}

void DeckSlot::ShowUnlockAnimation() { G::AppTasks().Start(ProcessUnlockAnimation()); }

void DeckSlot::OnEnable() {
  Badge->SetRedNewBadge();
  RefreshBadge();
  G::BadgeContext().OnRefreshBadgeOnCardCountUis.Add(this, &DeckSlot::RefreshBadge);
}

void DeckSlot::OnDisable() {
  UnlockDeckEffect->SetActive(false);
  G::BadgeContext().OnRefreshBadgeOnCardCountUis.Remove(this);
}

void DeckSlot::RefreshLock() {
  _isLocked = !G::Uc().SummonerCards.ContainsKey(_cardId);
  LockIcon->SetActive(_isLocked);
  IllustMask_Illust->Grayscale = _isLocked;
}

AsyncHandle DeckSlot::RefreshLevel() {
  const UserCard* card = G::Uc().SummonerCards.TryGetValue(_cardId);
  // A summoner who is not owned is drawn at level 0.
  const int level = card ? card->Level : 0;
  ShowLevelMark(*Level, level);
  return LoadFrame(*Frame, "Deck_Frame_{0:00}", UserCard::GetGrade(level), ResourceCategoryType::UiMainSceneDeck);
}

void DeckSlot::RefreshBadge() { Badge->SetActive(G::BadgeContext().IsNewCard(CardType::Summoner, _cardId)); }

Task DeckSlot::ProcessUnlockAnimation() {
  // The summoner may be owned by now and the lock already hidden, so it is put back for the
  // rattle.
  LockIcon->SetActive(true);
  Tween rattle = Tweens::LocalRotate(*LockIcon, {0, 0, 5}, 0.1f).SetLoops(kLoopForever, LoopType::Restart);
  co_await WaitForSecondsOnFixedStep(0.8f);
  UnlockDeckEffect->SetActive(true);
  G::Audio().Play("SFX_DeckUnlock");
  co_await WaitForSecondsOnFixedStep(0.1f);
  // Rereads ownership after about 0.9 seconds, which hides the lock and brings the colours back if
  // the summoner is owned.
  RefreshLock();
  rattle.Kill();
  GetNode().Require<CustomButton>().Interactable = true;
}

}  // namespace velmor
