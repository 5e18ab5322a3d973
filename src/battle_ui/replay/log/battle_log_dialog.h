// The player's past battles, newest first. It takes no argument. The rows in view are there when it appears, and the
// others follow one a frame.
#pragma once

#include "core/time/active_timer.h"
#include "protocol/room/battle_records.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class BattleLogSlot;
class ScrollView;

class BattleLogDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(BattleLogDialog, UiDialog, Slots, Empty, ScrollRect)

  Ref<Node> Slots, Empty;
  Ref<ScrollView> ScrollRect;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnShowAnimationFinished() override { StartTask(SetRemainSlots()); }
  void OnHide() override;
  void OnFrame() override;

  AsyncGroupHandle AddNextSlot();
  Task SetRemainSlots();

  std::vector<BattleRecord> _battleRecords;
  std::vector<Ref<BattleLogSlot>> _slotInstances;
  ActiveTimer _tickTimer{TimerUpdateType::FixedStepUpdate};
};

}  // namespace velmor
