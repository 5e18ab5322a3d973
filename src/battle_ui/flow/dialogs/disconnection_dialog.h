// Covers a battle while players are away, and counts down to the earliest of their deadlines. It only shows the time:
// the battle decides what happens when that is up.
#pragma once

#include <map>

#include "core/time/active_timer.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Image;
class Label;

struct DisconnectionDialogAccessor {
  Ref<Node> Info;
  Ref<Image> Info_Timeout_FillImage;
  Ref<Label> Info_Timeout_Text;
  VELMOR_ACCESSOR(DisconnectionDialogAccessor, Info, Info_Timeout_FillImage, Info_Timeout_Text)
};

class DisconnectionDialog : public UiDialog {
 public:
  struct Argument {
    int DisconnectedUserUid = 0;
    // In service time.
    int64_t GameEndTimeTicks = 0;
  };

  VELMOR_COMPONENT(DisconnectionDialog, UiDialog, Accessor)

  DisconnectionDialogAccessor Accessor;

  void SetDisconnectionInfo(const Argument& argument);
  void RemoveDisconnectionInfo(int reconnectionUid);

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnFrame() override;

  void UpdateDisconnectionInfo();
  void ShowTimeLeft();

  std::map<int, int64_t> _gameEndTimeTickMap;
  std::optional<ActiveTimer> _timer;
};

}  // namespace velmor
