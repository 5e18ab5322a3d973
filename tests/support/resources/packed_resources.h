// The game's real content, loaded from the packaged bundles, on an engine that moves only when stepped.
#pragma once

#include "core/events/event_system.h"
#include "resources/resource_services.h"
#include "support/core/content_folders.h"
#include "support/core/temp_folder.h"
#include "support/engine/test_engine.h"

namespace velmor {

// The categories are usable at once. The game's tables are left to `DataFiles::LoadGameData`.
class PackedResources {
 public:
  explicit PackedResources(TestEngine& engine);
  ~PackedResources();

  TempFolder DataFolder;

 private:
  ContentSource _content{PackedContentFolder()};
  Service<EventSystem> _events;
  ResourceServices _services{_content, DataFolder.Path()};
};

}  // namespace velmor
