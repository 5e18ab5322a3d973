// What dialogs and pages tell the event bus. Each is known by the name of its class.
#pragma once

#include <string>

namespace velmor {

// As soon as a dialog is asked for. From then on it holds the screen, behind its curtain while it prepares; all but the
// toast, which covers nothing once it shows.
struct DialogOpening {
  std::string Type;
  bool IsToast = false;
};

// After the dialog's `OnShow`.
struct DialogShown {
  std::string Type;
};

// After the handle's `Hidden` action.
struct DialogHidden {
  std::string Type;
};

// How long a page, or a dialog that asked to be measured, was looked at. For the analytics.
struct TimeOnPageMeasured {
  std::string Type;
  double Seconds = 0;
};

}  // namespace velmor
