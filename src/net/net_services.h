#pragma once

#include "net/caches/caches.h"
#include "net/requests/request_channel.h"
#include "net/room/battle_room.h"
#include "net/session/session.h"

namespace velmor {

// Every long-lived object of this layer, installed. It needs the engine, the event bus, the game data and the model.
class NetServices {
 private:
  Service<Session> _session;
  Service<UserDigestCache> _userDigests;
  Service<UserMainTeamCache> _mainTeams;
  Service<GuildDigestCache> _guildDigests;
  Service<RequestChannel> _channel;
  Service<BattleRoom> _room;
};

}  // namespace velmor
