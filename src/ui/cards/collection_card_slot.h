// A card at full size, as the collection and the dialogs show it. While it is enabled it follows the player's
// collection by itself: the lock, the new-card badge and whatever its kind adds.
#pragma once

#include "data/enums/card_type.h"
#include "engine/canvas/canvas.h"
#include "ui/cards/card_slot.h"

namespace velmor {

class CollectionCardSlot : public CardSlot {
 public:
  VELMOR_COMPONENT(CollectionCardSlot, CardSlot, CanvasGroup, Name, Frame, LockUis, NewBadge, Glow)

  // For the deck pages to fade.
  Ref<velmor::CanvasGroup> CanvasGroup;
  Ref<Label> Name;
  Ref<Image> Frame, LockUis, Glow;
  Ref<Node> NewBadge;

  virtual CardType Type() const = 0;
  // Whether the player lacks the card.
  virtual bool IsLocked() const = 0;

  void UpdateLock() { LockUis->SetActive(!_ignoreCardInfoChange && IsLocked()); }

  void ShowSelectedUi() { Glow->SetActive(true); }
  void HideSelectedUi() { Glow->SetActive(false); }
  // Marks the card that is being placed or donated.
  virtual void ShowGlow() { ShowSelectedUi(); }
  virtual void HideGlow() { HideSelectedUi(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshBadge();

  // The card is only on display: it has no lock and no badge, and the player's own copy is of no concern.
  bool _ignoreCardInfoChange = false;
};

}  // namespace velmor
