#pragma once

#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {

// Every long-lived object of this layer, installed and connected. It needs the engine with `RegisterUiComponents` done,
// the event bus and the settings, but no bundle.
class UiServices : public Referable {
 public:
  UiServices();

 private:
  Service<ActiveNavigator> _navigator;
  Service<BadgeContext> _badges;
  Service<ActiveStatBar> _statBar;
  Service<UiManager> _manager;
  Installed<RequestView> _requestView{*_manager};
};

}  // namespace velmor
