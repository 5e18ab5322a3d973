// The guild's chat, calls for friendly battles between members, and matches between friends, who are found by their
// Facebook ids. Both kinds of battle reserve a room token first; the room opens once each player has come for it.
#include "core/time/clock.h"
#include "protocol/messages/account.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/matching.h"
#include "support/net/server/areas/areas.h"
#include "support/net/server/areas/friends.h"
#include "support/net/server/areas/guilds.h"
#include "support/net/server/areas/rooms.h"

namespace velmor::server {
namespace {

constexpr int kServiceId = 1;

// A seat list for a battle that has no room yet. A guild call starts with its author alone and
// gains the second player on acceptance; a personal match names both from the start.
struct Reservation {
  GameModeType Mode{};
  // The one who asked first becomes the room's master.
  std::vector<int> Uids;
  // A set, so a player who joins twice counts once.
  std::set<int> Arrived;
};

// These tokens only lead to a reservation. Rooms::Open numbers its rooms with a counter of its
// own, so the opened room carries a different token.
struct Reservations {
  std::map<int64_t, Reservation> ByToken;
  int64_t LastToken = 1'000'000;

  int64_t Reserve(GameModeType mode, std::vector<int> uids) {
    // Counted up before use, so the first token is 1'000'001.
    ByToken[++LastToken] = {mode, std::move(uids), {}};
    return LastToken;
  }
  // The pending match that this player has asked for.
  std::optional<int64_t> OfRequester(int uid, GameModeType mode) const {
    // RequestPersonalMatch refuses a second request while one is pending, so there is at most one
    // personal match to find. The first uid is read without a check, so a reservation must never
    // have an empty list.
    for (const auto& [token, reservation] : ByToken) {
      if (reservation.Mode == mode && reservation.Uids.front() == uid) return token;
    }
    return std::nullopt;
  }
};

// For requests that must fail without a guild. Where a missing guild should just end the matter,
// the code asks Guilds::Of directly.
ServerGuild& GuildOf(Guilds& guilds, const Account& account) {
  ServerGuild* guild = guilds.Of(account);
  Require(guild != nullptr, ResultCode::GuildNotExist);
  return *guild;
}

ChatMessageInfo Line(ChatMessageType type, const Account& account, std::string message) {
  return {.Type = type, .Uid = account.Uid, .Name = account.Uc.User->Name, .Message = std::move(message)};
}

void SendChat(Guilds& guilds, Account& account, const PqSendChatMessage& request) {
  // Clients may send only these two types. The results of friendly battles are chat lines too, but
  // AnnounceResult writes those.
  Require(request.Type == ChatMessageType::GuildNormal || request.Type == ChatMessageType::GuildSharedReplay,
          ResultCode::LogicFail);
  guilds.Say(GuildOf(guilds, account), Line(request.Type, account, request.Message.value_or("")));
}

void CallFriendlyBattle(Guilds& guilds, Reservations& reservations, Account& account,
                        const PqRequestGuildFriendlyBattle& request) {
  ServerGuild& guild = GuildOf(guilds, account);
  Require(request.GuildId == guild.Id(), ResultCode::GuildNotExist);
  // Calls are stored under their author's uid, so each member can have one at a time.
  Require(!guild.Gc.FriendlyBattleRequests.ContainsKey(account.Uid), ResultCode::GuildFriendlyBattleAlreadyRequested);
  // The token is reserved only here, after the checks, so a refused call leaves no reservation
  // behind. The acceptor's uid is added later by AcceptFriendlyBattle.
  guild.Gc.FriendlyBattleRequests.Set(account.Uid,
                                      {.GuildId = guild.Id(),
                                       .RequestUid = account.Uid,
                                       .RequestTime = Clock::ServiceNow(),
                                       .Message = request.Message.value_or(""),
                                       .RoomToken = reservations.Reserve(request.GameMode, {account.Uid})});
  guilds.PushChanges(guild);
}

void WithdrawFriendlyBattle(Guilds& guilds, Reservations& reservations, Account& account) {
  ServerGuild& guild = GuildOf(guilds, account);
  const GuildFriendlyBattleRequest* call = guild.Gc.FriendlyBattleRequests.TryGetValue(account.Uid);
  Require(call != nullptr, ResultCode::GuildFriendlyBattleExpired);
  // The call is read before it is removed, since the pointer leads into the guild's own table.
  // With the reservation gone, the token no longer admits anyone.
  reservations.ByToken.erase(call->RoomToken);
  guild.Gc.FriendlyBattleRequests.Remove(account.Uid);
  guilds.PushChanges(guild);
}

// Accepting opens no room. It records the pair and tells the author, whose client answers with
// PcBringToGuildFriendlyBattle; that sends both players the token, and JoinByToken opens the room
// when both have used it.
void AcceptFriendlyBattle(TestServer& server, Guilds& guilds, Reservations& reservations, Account& account,
                          const PcAcceptGuildFriendlyBattle& request) {
  ServerGuild& guild = GuildOf(guilds, account);
  const GuildFriendlyBattleRequest* call = guild.Gc.FriendlyBattleRequests.TryGetValue(request.RequestUid);
  Require(call && reservations.ByToken.contains(call->RoomToken), ResultCode::GuildFriendlyBattleExpired);
  Require(request.RequestUid != account.Uid, ResultCode::LogicFail);
  Account* author = server.FindAccount(request.RequestUid);
  // A session token of 0 marks an account that is not logged in. The author has to be there, as
  // their client must take the next step.
  Require(author && author->SessionToken != 0, ResultCode::GuildMemberNotAlive);
  // The author stays first and so becomes the master: a call by 7 accepted by 12 gives 7, 12.
  reservations.ByToken[call->RoomToken].Uids = {author->Uid, account.Uid};
  author->Push(PcGuildFriendlyBattleAccepted{account.Uid});
}

// The author's client answers the news of an acceptance by asking to be brought in.
void BringToFriendlyBattle(TestServer& server, Guilds& guilds, Account& author,
                           const PcBringToGuildFriendlyBattle& request) {
  ServerGuild* guild = guilds.Of(author);
  if (!guild) return;
  const GuildFriendlyBattleRequest* call = guild->Gc.FriendlyBattleRequests.TryGetValue(author.Uid);
  Account* acceptor = server.FindAccount(request.AcceptorUid);
  // A call that was withdrawn in the meantime, or an unknown acceptor, ends this without an error.
  if (!call || !acceptor) return;
  // Copied because the removal below takes away the call it is read from. The reservation itself
  // stays, for JoinByToken to find.
  const int64_t token = call->RoomToken;
  guild->Gc.FriendlyBattleRequests.Remove(author.Uid);
  guilds.PushChanges(*guild);
  for (Account* player : {&author, acceptor}) player->Push(PcJoinGuildFriendlyBattle{kServiceId, token});
}

// Both sides learn the same token, the target from the push and the sender from the reply. The
// target must be logged in and someone other than the sender.
PrRequestPersonalMatch RequestPersonalMatch(TestServer& server, Reservations& reservations, Account& account,
                                            const PqRequestPersonalMatch& request) {
  Account* target = server.FindAccount(request.TargetUid);
  Require(target && target->SessionToken != 0 && target != &account, ResultCode::UserOffline);
  // Looks only at matches this player asked for; having been invited by another does not stand in
  // the way.
  Require(!reservations.OfRequester(account.Uid, GameModeType::PersonalMatch), ResultCode::LogicFail);
  const int64_t token = reservations.Reserve(GameModeType::PersonalMatch, {account.Uid, target->Uid});
  target->Push(PcPersonalMatchReceived{.SenderUid = account.Uid, .RoomToken = token, .ServiceId = kServiceId});
  return {token};
}

// The request names no token, so the match is found by its sender. Once the room has opened, the
// reservation is gone and cancelling fails.
void CancelPersonalMatch(Reservations& reservations, Account& account) {
  const auto token = reservations.OfRequester(account.Uid, GameModeType::PersonalMatch);
  Require(token.has_value(), ResultCode::LogicFail);
  reservations.ByToken.erase(*token);
}

void RefusePersonalMatch(TestServer& server, Reservations& reservations, const PqRefusePersonalMatch& request) {
  // Nothing is erased when the match was already cancelled or opened, and then the refusal fails
  // as well.
  Require(reservations.ByToken.erase(request.RoomToken) > 0, ResultCode::RoomNotExist);
  if (Account* sender = server.FindAccount(request.SenderUid)) sender->Push(PcPersonalMatchRefused{});
}

// Each arrival is noted, and the last one opens the room. In a guild battle of 7 and 12, the
// arrival of 7 makes one of two and waits, and that of 12 opens it. In a personal match sent by 7,
// the arrival of 12 counts 7 as well and opens it at once.
void JoinByToken(TestServer& server, Reservations& reservations, Account& account, const PqJoinRoomByToken& request) {
  const auto found = reservations.ByToken.find(request.RoomToken);
  Require(found != reservations.ByToken.end() && std::ranges::count(found->second.Uids, account.Uid),
          ResultCode::RoomNotExist);
  Reservation& reservation = found->second;
  reservation.Arrived.insert(account.Uid);
  // A friend who is invited comes alone: the one who asked is waiting already.
  if (reservation.Mode == GameModeType::PersonalMatch) reservation.Arrived.insert(reservation.Uids.front());
  if (reservation.Arrived.size() < reservation.Uids.size()) return;
  std::vector<Account*> players;
  players.reserve(reservation.Uids.size());
  // Follows the order of the seat list, not of arrival, because Open makes the first player the
  // master.
  for (const int uid : reservation.Uids) players.push_back(server.FindAccount(uid));
  // Copied out because erasing the entry destroys the reservation. It is erased before the room
  // opens, so a token opens one room only.
  const GameModeType mode = reservation.Mode;
  reservations.ByToken.erase(found);
  server.State<Rooms>().Open(mode, -1, players);
}

// The guild hears who won its friendly battles.
void AnnounceResult(Guilds& guilds, const Room& room, const RbFinishGame& finish) {
  // Every finished room is reported here, whatever its mode. If a player has left before the end,
  // only one remains and nothing is announced.
  if (room.Setup.GameMode != GameModeType::GuildFriendlyBattle || room.Players.size() != 2) return;
  ServerGuild* guild = guilds.Of(*room.Players.front());
  if (!guild) return;
  const auto sideOf = [&](const Account* player) {
    // The result of the search is used unchecked: the setup holds a team for each player the room
    // opened with, and leaving does not remove it.
    return std::ranges::find(room.Setup.TeamDatas, player->Uid, &PlayerTeamData::Id)->Side;
  };
  const Account* first = room.Players[0];
  const Account* second = room.Players[1];
  if (finish.WinnerSide == TeamSide::None) {
    guilds.Say(*guild, {.Type = ChatMessageType::GuildFriendlyBattleDraw,
                        .Uid = first->Uid,
                        .Name = first->Uc.User->Name,
                        .Message = second->Uc.User->Name});
    return;
  }
  // Puts the winner first, so the line carries the winner's uid and name, with the loser's name as
  // its message. If the second player is on the right and the right side wins, the two change
  // places.
  if (sideOf(second) == finish.WinnerSide) std::swap(first, second);
  guilds.Say(*guild, {.Type = ChatMessageType::GuildFriendlyBattle,
                      .Uid = first->Uid,
                      .Name = first->Uc.User->Name,
                      .Message = second->Uc.User->Name});
}

}  // namespace

void AddSocialArea(TestServer& server) {
  // The handlers outlive this function. They may capture these names by reference because the
  // names are themselves references to state that the server keeps.
  Guilds& guilds = server.State<Guilds>();
  guilds.Attach(server);
  Reservations& reservations = server.State<Reservations>();

  server.On<PqSendChatMessage>([&](Account& account, auto& request) { SendChat(guilds, account, request); });
  server.On<PqRequestGuildFriendlyBattle>(
      [&](Account& account, auto& request) { CallFriendlyBattle(guilds, reservations, account, request); });
  server.On<PqCancelGuildFriendlyBattle>(
      [&](Account& account, auto&) { WithdrawFriendlyBattle(guilds, reservations, account); });
  server.On<PcAcceptGuildFriendlyBattle>(
      [&](Account& account, auto& request) { AcceptFriendlyBattle(server, guilds, reservations, account, request); });
  server.On<PcBringToGuildFriendlyBattle>(
      [&](Account& account, auto& request) { BringToFriendlyBattle(server, guilds, account, request); });

  server.On<PqGetUidsByAuthIds>([&](Account&, auto& request) {
    PrGetUidsByAuthIds reply;
    if (request.AuthType != AuthType::Facebook) return reply;
    const auto& known = server.State<FacebookAccounts>().UidsByFacebookId;
    for (const std::string& id : request.AuthIds) {
      // Ids that no account is linked to are left out of the reply, so it can be shorter than the
      // request.
      if (const auto found = known.find(id); found != known.end()) reply.AuthIdMap[id] = found->second;
    }
    return reply;
  });
  server.On<PqRequestPersonalMatch>(
      [&](Account& account, auto& request) { return RequestPersonalMatch(server, reservations, account, request); });
  server.On<PqCancelPersonalMatch>([&](Account& account, auto&) { CancelPersonalMatch(reservations, account); });
  server.On<PqRefusePersonalMatch>(
      [&](Account&, auto& request) { RefusePersonalMatch(server, reservations, request); });
  server.On<PqJoinRoomByToken>(
      [&](Account& account, auto& request) { JoinByToken(server, reservations, account, request); });

  server.State<Rooms>().Finished.Add(
      &guilds, [&](const Room& room, const RbFinishGame& finish) { AnnounceResult(guilds, room, finish); });
}

}  // namespace velmor::server
