#pragma once

#include "net/net_services.h"
#include "net/offline/offline_helper.h"

namespace velmor {

// The whole layer, with a new offline user signed in. It needs an engine, an event bus and loaded tables:
// `StarterData`, or `PackedResources` with `DataFiles::LoadGameData`.
class OfflinePlayer {
 public:
  explicit OfflinePlayer(std::string name = "Offline");

  // Changes the user as an offline operation would, with all its events.
  void Change(const std::function<void(TrackableUserContext&)>& edit);
  // Completes every step of the tutorial, with its rewards.
  void SkipTutorial();

 private:
  Service<PlayerState> _player;
  NetServices _services;
};

}  // namespace velmor
