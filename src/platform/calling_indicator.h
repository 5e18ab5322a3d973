#pragma once

#include "ui/dialogs/ui_manager.h"

namespace velmor {

// Shows the request indicator for as long as it lives, however the task that holds it ends.
class CallingIndicator {
 public:
  CallingIndicator() : _ui(&G::UiManager()) { _ui->ShowCalling(); }
  CallingIndicator(const CallingIndicator&) = delete;
  CallingIndicator& operator=(const CallingIndicator&) = delete;
  ~CallingIndicator() {
    if (_ui) _ui->HideCalling();
  }

 private:
  Ref<UiManager> _ui;
};

}  // namespace velmor
