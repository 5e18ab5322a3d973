#pragma once

#include <memory>

#include "battle/simulation/room/command_channel.h"
#include "core/ref.h"

namespace velmor {

// The line to a room on the server. It outlives the battles, because the room starts talking while one still loads.
class OnlineCommandChannel final : public CommandChannel, public Referable {
 public:
  // Without a battle, commands are dropped, a player's release is noted in the context, and a pause waits for it.
  void Receive(RoomMessagePtr message);
  // A new room has nothing to do with the pause of an earlier one.
  void ForgetPendingPause() { _pendingPause = nullptr; }

  void Attach(GameController& battle) override;
  void Detach() override;
  void Send(RoomMessagePtr message) override;
  bool IsOffline() const override { return false; }
  void OnInGameConnectionTimeout() override;

 private:
  GameController* _battle = nullptr;
  RoomMessagePtr _pendingPause;
};

}  // namespace velmor
