/*
 * Ties the new-card badge of a full-size card to the badge context for as long as the widget is
 * enabled.
 */
#include "ui/cards/collection_card_slot.h"

#include "core/events/event_system.h"
#include "ui/badges/badge_context.h"

namespace velmor {

void CollectionCardSlot::OnEnable() {
  G::BadgeContext().OnRefreshBadgeOnCardCountUis.Add(this, &CollectionCardSlot::RefreshBadge);
}

void CollectionCardSlot::OnDisable() {
  // This also drops the listeners that subclasses add in their own OnEnable.
  G::EventSystem().UnregisterListenerAll(this);
  G::BadgeContext().OnRefreshBadgeOnCardCountUis.Remove(this);
}

void CollectionCardSlot::RefreshBadge() {
  if (_cardId >= 1 && !_ignoreCardInfoChange) NewBadge->SetActive(G::BadgeContext().IsNewCard(Type(), _cardId));
}

}  // namespace velmor
