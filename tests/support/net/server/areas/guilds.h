// The guilds as the server keeps them: `server.State<Guilds>()`. Every area that changes a guild goes through here, so
// that its members' clients hear of it: a change set to each member after an edit, a whole snapshot to whoever joins or
// leaves, and the guild's chat to everyone in it.
#pragma once

#include <map>

#include "model/guild/guild_context.h"
#include "protocol/messages/chat.h"
#include "support/net/server/test_server.h"

namespace velmor::server {

struct ServerGuild {
  TrackableGuildContext Gc;
  // Oldest first; the channel's history for whoever joins it.
  std::vector<ChatMessageInfo> Chat;

  int Id() const { return Gc.Guild->GuildId; }
};

class Guilds : public Referable {
 public:
  // Once; the areas that need it may each ask.
  void Attach(TestServer& server);

  // A new guild without members. Its id is filled in.
  ServerGuild& Add(GuildData data);
  // Null when there is none.
  ServerGuild* Find(int guildId);
  ServerGuild* Of(const Account& account);
  std::map<int, ServerGuild>& All() { return _guilds; }

  // Makes them a member, and hands them the guild. Whoever is in another guild leaves it first.
  void Admit(ServerGuild& guild, Account& account, GuildMemberGrade grade);
  // Takes them out, and hands them an empty guild. The guild goes with its last member.
  void Dismiss(ServerGuild& guild, Account& account);
  // Sends what has changed in the guild to every member, and forgets it.
  void PushChanges(ServerGuild& guild);
  // Adds a line to the guild's chat, and sends it to every member but `unheard`, who reads it in the history.
  void Say(ServerGuild& guild, ChatMessageInfo message, const Account* unheard = nullptr);

  std::vector<Account*> MembersOf(ServerGuild& guild);

 private:
  TestServer* _server = nullptr;
  std::map<int, ServerGuild> _guilds;
};

}  // namespace velmor::server
