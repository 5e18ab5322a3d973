// The special tab's offer of free gems for a watched advertisement, and the countdown to the next one.
#pragma once

#include <optional>

#include "core/time/active_timer.h"
#include "engine/scene/component.h"

namespace velmor {

class CustomButton;
class Label;

class ShopAdSlot : public Component {
 public:
  VELMOR_COMPONENT(ShopAdSlot, Component, Caption, Reward_Text, WatchAd, WatchAd_Text, Cooldown, Cooldown_Text,
                   SlotButton, OnSlotButtonClicked)

  Ref<Label> Caption, Reward_Text, WatchAd_Text;
  Ref<Node> WatchAd, Cooldown;
  Ref<Label> Cooldown_Text;
  Ref<CustomButton> SlotButton;

  // Every time the tab is shown.
  void Set();
  void OnSlotButtonClicked();

 private:
  friend Task ProcessGetAdReward(Ref<ShopAdSlot> slot);

  void OnFrame() override;
  void Recompute();
  void ShowLook(bool watchable);
  void OnAdFinished(bool isSucceeded);

  std::optional<ActiveTimer> _refreshTimer;
  bool _canWatchAd = false;
};

}  // namespace velmor
