#pragma once

#include <memory>

#include "platform/platform_clients.h"
#include "platform/platform_settings.h"

namespace velmor {

class ComponentRegistry;

// Every long-lived object of this layer, installed and connected. It needs the engine and the event bus to be made,
// and the layers below to be used. With no arguments it is a desktop.
class PlatformServices {
 public:
  explicit PlatformServices(PlatformSettings settings = {}, PlatformClients clients = {});
  ~PlatformServices();

 private:
  struct Objects;

  std::unique_ptr<Objects> _objects;
};

void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace velmor
