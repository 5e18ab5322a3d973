#pragma once

#include "app/error_capture.h"
#include "app/login/dyn_data_manager.h"

namespace velmor {

class ComponentRegistry;

void RegisterAppComponents(ComponentRegistry& registry);

// Every long-lived object of this layer, installed and connected. It needs all the layers below.
class AppServices : public Referable {
 public:
  AppServices();

 private:
  ErrorCapture _errors;
  Service<DynDataManager> _dynData;
};

}  // namespace velmor
