// Where a battle gets its settings and its command channel from.
//
//   G::GameContext() = MakeGameContext(event.Message);  // or OfflineHelper::PrepareCampaign(...)
//   UserGameController battle({.Context = G::GameContext(), .Channel = G::BattleRoom().Channel(), ...});
#pragma once

#include "battle/simulation/control/game_context.h"
#include "battle/simulation/room/offline_command_channel.h"
#include "core/service.h"
#include "net/room/online_command_channel.h"

namespace velmor {

// The battle that the server has prepared, as this player sees it. A tutorial's towers and step, a campaign opponent's
// name and a developer's choice of map are filled in here.
GameContext MakeGameContext(const RcPrepareGame& message);

class BattleRoom : public Referable {
 public:
  BattleRoom();

  // The one that suits `G::GameContext()`. Either way the end brings a `GameResultReceivedEvent`.
  CommandChannel& Channel();
  // Tells the server that the battle is loaded.
  void SendGameReady();

  OnlineCommandChannel Online;
  OfflineCommandChannel Offline;
};

namespace G {
inline velmor::BattleRoom& BattleRoom() { return Installed<velmor::BattleRoom>::Get(); }
}  // namespace G

}  // namespace velmor
