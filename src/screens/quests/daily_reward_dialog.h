// The daily-reward event: a reward for each day of the event, the days already taken greyed out and today's aglow, with
// the time left and a button that claims today's. The server decides what is given and moves the player on a day.
#pragma once

#include <optional>

#include "data/goods/goods.h"
#include "model/chest_open_result.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Label;
class PlateButton;

struct DailyRewardSlotAccessor {
  Ref<Label> AmountText, DayText;
  Ref<Image> Frame, Icon;
  Ref<Node> Curtain, DayTextGlow, Glow, ReceivedText;
  VELMOR_ACCESSOR(DailyRewardSlotAccessor, AmountText, DayText, Frame, Icon, Curtain, DayTextGlow, Glow, ReceivedText)
};

// One day's reward.
class DailyRewardSlot : public Component {
 public:
  VELMOR_NESTED_ENUM(State, int, None, Received, Receivable);

  VELMOR_COMPONENT(DailyRewardSlot, Component, Accessor)

  DailyRewardSlotAccessor Accessor;
  velmor::Goods Goods;

  // The day counts from 1.
  AsyncGroupHandle SetAsync(velmor::Goods goods, State state, int day);
  void UpdateState(State state);
};

class DailyRewardDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(DailyRewardDialog, UiDialog, Title, RemainTimeText, Slots, SlotTemplate, ClaimButton,
                   OnClaimButtonClicked)

  Ref<Label> Title, RemainTimeText;
  Ref<Node> Slots, SlotTemplate;
  Ref<PlateButton> ClaimButton;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnHide() override { _isClaiming = false; }

  void OnClaimButtonClicked();
  Task ProcessClaimDailyReward(int festivalId, int rewardIndex);
  void OnRewardClaimed(int rewardIndex, velmor::Goods reward, const std::optional<ChestOpenResult>& chestOpenResult);
  void UpdateRewardClaimedButton();

  std::vector<Ref<DailyRewardSlot>> _slotInstances;
  bool _isClaiming = false;
};

}  // namespace velmor
