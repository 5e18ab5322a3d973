// What a test may ask of the guilds' area beyond its requests.
#pragma once

#include "support/net/server/areas/guilds.h"

namespace velmor::server {

// Founds a guild as `PqCreateGuild` does, without the checks and the price, with that player as its leader.
ServerGuild& FoundGuild(TestServer& server, Account& leader, GuildData data);
// The first search makes them anyway: a few guilds of players who never come online, among them a very long name, a
// region that the client does not know and a tier that has no row.
void SeedGuilds(TestServer& server);

}  // namespace velmor::server
