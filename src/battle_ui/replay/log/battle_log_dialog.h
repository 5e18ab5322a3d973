// The player's past battles, newest first. It takes no argument. A row is made for each battle before the dialog
// appears, but only the first three are filled then; the others are filled together once it is shown.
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
  void OnShowAnimationFinished() override { SetRemainSlots(); }
  void OnHide() override;
  void OnFrame() override;

  // Fills the rows that the first batch left, and shows them.
  void SetRemainSlots();
  // Fills and shows `count` rows from `start` on, and gives their pictures.
  AsyncGroupHandle FillSlots(size_t start, size_t count);

  std::vector<BattleRecord> _battleRecords;
  std::vector<Ref<BattleLogSlot>> _slotInstances;
  size_t _loadStartIndex = 0;
  size_t _loadCount = 0;
  ActiveTimer _tickTimer{TimerUpdateType::FixedStepUpdate};
};

}  // namespace velmor
