#pragma once

#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {

// Every long-lived object of this layer, installed and connected. It needs the engine with `RegisterUiComponents` done
// and the event bus, but no bundle.
class UiServices : public Referable {
 public:
  UiServices();

 private:
  Service<ActiveNavigator> _navigator;
  Service<BadgeContext> _badges;
  Service<UiManager> _manager;
};

}  // namespace velmor
