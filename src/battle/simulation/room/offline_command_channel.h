#pragma once

#include "battle/simulation/room/command_channel.h"
#include "core/events/signal.h"

namespace velmor {

// The room of a battle without a server. Commands go straight into the battle's own queue, so one that is due runs
// inside `Send`.
class OfflineCommandChannel final : public CommandChannel {
 public:
  // Raised once, after the finish has run. No server will send a result, so this is the moment to make one.
  Signal<const RbFinishGame&> Finished;

  void Attach(GameController& battle) override;
  void Detach() override { _battle = nullptr; }
  void Send(RoomMessagePtr message) override;
  bool IsOffline() const override { return true; }

  // Counts on from the highest id of the teams' bases.
  int AllocateUnitObjectId() { return ++_lastUnitId; }

 private:
  GameController* _battle = nullptr;
  int _lastUnitId = 0;
};

}  // namespace velmor
