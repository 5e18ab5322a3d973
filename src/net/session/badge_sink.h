#pragma once

#include "data/enums/card_type.h"

namespace velmor {

// What a change of the user means for the "new" marks on the menus. The badge state implements this and is installed as
// `Installed<BadgeSink>`; until then nothing is marked.
class BadgeSink {
 public:
  virtual ~BadgeSink() = default;

  virtual void AddNewCardId(CardType, int /*cardId*/) {}
  virtual void AddNewPlayerIconId(int /*iconId*/) {}
  virtual void SetNewBadgeOnGuildMenu(bool /*show*/) {}
  virtual void SetNewBadgeOnShopMenu(bool /*show*/) {}
  virtual void UpdateUnlockedCampaignCount() {}
  virtual void UpdateClaimableAchievementCount() {}
  virtual void UpdateNewSpecialProductCount() {}
  virtual void UpdateNewGuildRequestCount() {}
  virtual void ResetNewGuildRequestCount() {}
  virtual void ResetPostArrivalNoticeCount() {}
};

}  // namespace velmor
