/*
 * Keeps the guilds in a map by id and brings their members' clients up to date. Membership stands
 * in two places, the guild's Members and the player's GuildId, and admission and dismissal write
 * both. Edits to a guild gather in its tracker until they are serialized, cleared and pushed as
 * one change set. Attach has to come first, because new ids and the lookup of accounts come from
 * the server it stores.
 */
#include "support/net/server/areas/guilds.h"

#include "core/records/protobuf.h"
#include "core/time/clock.h"
#include "protocol/messages/account.h"
#include "protocol/messages/guild.h"

namespace velmor::server {
namespace {

Bytes Snapshot(const ServerGuild* guild) {
  return guild ? Protobuf::Serialize(guild->Gc) : Protobuf::Serialize(TrackableGuildContext{});
}

}  // namespace

void Guilds::Attach(TestServer& server) {
  // A second call must not add the login handler again or swap the server.
  if (_server) return;
  _server = &server;
  server.LoggingIn.Add(this, [this](Account& account, PrLogin&) {
    if (const ServerGuild* guild = Of(account)) account.GuildContext = Snapshot(guild);
  });
  server.On<PqGetGuildDigests>([this](Account&, auto& request) {
    PrGetGuildDigests reply;
    for (const int id : request.GuildIdList) {
      if (const ServerGuild* guild = Find(id)) reply.GuildList.push_back(*guild->Gc.Guild);
    }
    return reply;
  });
  server.On<PqJoinChatChannel>([this](Account& account, auto&) {
    const ServerGuild* guild = Of(account);
    return PrJoinChatChannel{guild ? guild->Chat : std::vector<ChatMessageInfo>{}};
  });
}

ServerGuild& Guilds::Add(GuildData data) {
  data.GuildId = _server->NextGuildId();
  ServerGuild& guild = _guilds[data.GuildId];
  guild.Gc.Guild = data;
  // Set after the data, so that the founding values do not count as a change.
  guild.Gc.SetTracker(std::make_shared<TrackableGuildContextTracker>());
  return guild;
}

ServerGuild* Guilds::Find(int guildId) {
  const auto found = _guilds.find(guildId);
  return found == _guilds.end() ? nullptr : &found->second;
}

ServerGuild* Guilds::Of(const Account& account) { return Find(account.Uc.User->GuildId); }

std::vector<Account*> Guilds::MembersOf(ServerGuild& guild) {
  std::vector<Account*> members;
  for (const auto& [uid, member] : guild.Gc.Members) {
    if (Account* account = _server->FindAccount(uid)) members.push_back(account);
  }
  return members;
}

void Guilds::Admit(ServerGuild& guild, Account& account, GuildMemberGrade grade) {
  // Comes before the new id is stored, since Dismiss sets GuildId to 0 and would wipe it. A player
  // already in this guild skips it and has their entry replaced.
  if (ServerGuild* old = Of(account); old && old != &guild) Dismiss(*old, account);
  guild.Gc.Members.Set(account.Uid, GuildMember{.Uid = account.Uid, .Grade = static_cast<int16_t>(grade)});
  guild.Gc.JoinRequests.Remove(account.Uid);
  guild.Gc.Guild.Set(&GuildData::MemberCount, static_cast<int>(guild.Gc.Members.Count()));
  account.Uc.User.Set(&UserData::GuildId, guild.Id());
  account.PushChanges();
  const PcGuildContextChange change{Protobuf::Serialize(*guild.Gc.Tracker())};
  guild.Gc.Tracker()->Clear();
  for (Account* member : MembersOf(guild)) {
    // The newcomer is left out because the snapshot below already holds these changes.
    if (member != &account) member->Push(change);
  }
  account.Push(PcApplyGuildContext{Snapshot(&guild)});
}

void Guilds::Dismiss(ServerGuild& guild, Account& account) {
  // Edits still waiting go out while the leaver is a member; the departure then follows as a
  // change set of its own.
  PushChanges(guild);
  guild.Gc.Members.Remove(account.Uid);
  guild.Gc.FriendlyBattleRequests.Remove(account.Uid);
  guild.Gc.DonationRequests.Remove(account.Uid);
  guild.Gc.Guild.Set(&GuildData::MemberCount, static_cast<int>(guild.Gc.Members.Count()));
  account.Uc.User.Set(&UserData::GuildId, 0);
  account.PushChanges();
  account.Push(PcApplyGuildContext{Snapshot(nullptr)});
  if (guild.Gc.Members.Count() == 0) {
    // From here on `guild` dangles, so a caller must not touch it after dismissing the last
    // member.
    _guilds.erase(guild.Id());
  } else {
    PushChanges(guild);
  }
}

void Guilds::PushChanges(ServerGuild& guild) {
  if (!guild.Gc.Changed()) return;
  const PcGuildContextChange change{Protobuf::Serialize(*guild.Gc.Tracker())};
  guild.Gc.Tracker()->Clear();
  for (Account* member : MembersOf(guild)) member->Push(change);
}

void Guilds::Say(ServerGuild& guild, ChatMessageInfo message, const Account* unheard) {
  // Stamped before it is stored, so that the history and the pushes carry the same time.
  if (message.ReceivedTime == 0) message.ReceivedTime = Clock::ServiceNow().Ticks;
  guild.Chat.push_back(message);
  for (Account* member : MembersOf(guild)) {
    if (member != unheard) member->Push(PcChatMessageReceived{message});
  }
}

}  // namespace velmor::server
