#pragma once

#include "ui/badges/badge_ui_accessor.h"
#include "ui/cards/card_slot.h"

namespace velmor {

// One summoner on the deck overview, grey and locked until the player owns them.
class DeckSlot : public CardSlot {
 public:
  VELMOR_COMPONENT(DeckSlot, CardSlot, Frame, IllustMask_Illust, IllustMask_OldIllust, Level, LockIcon, MainTag,
                   UnlockDeckEffect, Badge)

  Ref<Image> Frame, IllustMask_Illust, IllustMask_OldIllust;
  Ref<Label> Level;
  Ref<Node> LockIcon, MainTag, UnlockDeckEffect;
  Ref<BadgeUiAccessor> Badge;

  AsyncGroupHandle Set(int summonerCardId);
  // After the player's cards have changed.
  void UpdateUi();
  void SetMainTagActive(bool isMain) { MainTag->SetActive(isMain); }
  // The lock rattles and bursts, for a summoner who has just been gained.
  void ShowUnlockAnimation();

  int SummonerCardId() const { return _cardId; }
  bool Locked() const { return _isLocked; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshLock();
  AsyncHandle RefreshLevel();
  void RefreshBadge();
  Task ProcessUnlockAnimation();

  bool _isLocked = false;
};

}  // namespace velmor
