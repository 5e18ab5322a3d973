/*
 * Pairs players for battles and relays each battle between its clients. A match request either
 * waits in the queue until a poll pairs it or opens a room against a bot at once. Opening a room
 * sends its setup to the players; the battle starts when they have reported ready, and a finish
 * message closes the room. Messages find their room through the sender, which works because
 * opening a room first takes its players out of the queue and out of their earlier room.
 */
#include "support/net/server/areas/rooms.h"

#include "core/math/random.h"
#include "core/time/time_source.h"
#include "data/rows/bot_user.h"
#include "data/rows/campaign.h"
#include "data/rows/levels.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_rule.h"
#include "net/offline/offline_helper.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

using IdSource = std::function<int()>;

// Unlike other pushes, the commands of a battle are not kept for a player who is away: they catch up by syncing.
void Broadcast(const Room& room, const AnyMessage& message, const Account* except = nullptr) {
  for (Account* player : room.Players) {
    // A lone player has nobody to sync from, so they are sent the message even while away.
    if (player != except && (player->IsConnected() || room.Players.size() == 1)) player->Push(message);
  }
}

// Serves campaign and tutorial rows alike. It replaces the map in the setup with the stage's own,
// so Open must set the tier's map before it asks for a bot.
template <class Row>
PlayerTeamData MakeStageBot(const Row& stage, RcPrepareGame& setup, const IdSource& nextId) {
  PlayerTeamData team = OfflineHelper::MakeBotTeam(stage.BotDeckId, stage.CardLevel, nextId);
  team.Nickname = stage.Name;
  team.PlayerIconId = stage.PlayerIconId;
  team.AiId = stage.AiId;
  setup.MapName = stage.MapTemplateName;
  return team;
}

// The extra value is tried as a campaign stage, then as a tutorial stage. If neither table has it,
// an enabled bot of the setup's tier plays with cards of level 1.
PlayerTeamData MakeBot(RcPrepareGame& setup, const IdSource& nextId) {
  const int stageId = setup.ModeExtraValue;
  if (const auto* stage = Campaign::Table().TryGet(stageId)) return MakeStageBot(*stage, setup, nextId);
  if (const auto* stage = TutorialDeck::Table().TryGet(stageId)) return MakeStageBot(*stage, setup, nextId);

  const BotUser* bot =
      BotUser::Table().Find([&](const BotUser& row) { return row.IsEnable && row.TierLevel == setup.TierLevel; });
  Require(bot != nullptr, ResultCode::MatchFail);
  PlayerTeamData team = OfflineHelper::MakeBotTeam(bot->BotDeckId, 1, nextId);
  team.Nickname = BotNickname::GetRandomBotNickname();
  team.PlayerIconId = BotUser::GetRandomPlayerIcon(bot->PlayerIconIds);
  team.AiId = bot->AiId;
  // Copied from the player's team, which must therefore be in the setup already.
  team.TierRating = setup.TeamDatas.front().TierRating;
  return team;
}

AnyMessage MakeStart(const Room& room) {
  RcStartGame start;
  start.StartTime = room.StartTime;
  return start;
}

// Runs for a ready message and again when a player leaves, who may be the last one awaited: if 7
// is ready and 12 leaves, the battle starts for 7 alone. The state test keeps a repeated ready
// from setting a new start time.
void OnReady(Room& room, int uid) {
  room.ReadyUids.insert(uid);
  const auto isReady = [&](const Account* player) { return room.ReadyUids.contains(player->Uid); };
  if (room.State != RoomState::Preparing || !std::ranges::all_of(room.Players, isReady)) return;
  room.State = RoomState::Started;
  room.StartTime = Clock::ServiceNow().AddSeconds(GameRule::Data().StartGameDelayTime);
  for (Account* player : room.Players) player->Push(MakeStart(room));
}

}  // namespace

void AddRoomArea(TestServer& server) { server.State<Rooms>().Attach(server); }

void Rooms::Attach(TestServer& server) {
  server.On<PqRequestMatch>([this](Account& account, auto& request) { RequestMatch(account, request); });
  server.On<PqCancelMatch>(
      [this](Account& account, auto&) { Require(CancelMatch(account), ResultCode::MatchCancelFail); });
  server.On<PqGetRoomState>([this](Account& account, auto&) {
    const Room* room = Find(account);
    return room ? PrGetRoomState{room->State, room->StartTime} : PrGetRoomState{RoomState::Closed};
  });
  server.Polled.Add(this, &Rooms::Match);
  server.RoomMessage.Add(this, &Rooms::OnMessage);
  server.Disconnected.Add(this, &Rooms::OnDisconnected);
  server.Reconnected.Add(this, &Rooms::OnReconnected);
  server.LoggedOut.Add(this, &Rooms::Leave);
}

// Closed rooms stay in the list and are passed over. A list does not move its elements, so the
// pointer stays good while rooms are added.
Room* Rooms::Find(const Account& account) {
  const auto found = std::ranges::find_if(_rooms, [&](const Room& room) {
    return room.State != RoomState::Closed && std::ranges::count(room.Players, &account);
  });
  return found == _rooms.end() ? nullptr : &*found;
}

Room& Rooms::Open(GameModeType mode, int modeExtraValue, std::vector<Account*> players) {
  Room room{.Players = std::move(players)};
  // Refers to the local room, so it must not be used once the room has been moved into the list.
  const IdSource nextId = [&room] { return ++room.LastUnitId; };
  RcPrepareGame& setup = room.Setup;
  setup.GameMode = mode;
  setup.ModeExtraValue = modeExtraValue;
  setup.TierLevel = room.Players.front()->Uc.User->TierLevel;
  setup.MapName = TierLevel::Table()[EidHelper::MakeTierLevelId(setup.TierLevel)].MapTemplateNames.at(0);
  setup.MasterUserUid = room.Players.front()->Uid;
  setup.IsBotPvp = mode == GameModeType::Pvp && room.Players.size() == 1;
  setup.RoomToken = ++_lastRoomToken;
  setup.RandomSeed = RandomUtility::GetRandomInt(0, INT_MAX);

  for (Account* player : room.Players)
    setup.TeamDatas.push_back(OfflineHelper::MakePlayerTeam(player->Uid, player->Uc, nextId));
  if (room.Players.size() == 1) {
    PlayerTeamData bot = MakeBot(setup, nextId);
    bot.TierLevel = setup.TierLevel;
    bot.UserLevel = setup.TeamDatas.front().UserLevel;
    setup.TeamDatas.push_back(std::move(bot));
  }
  // The master plays on the left. Both indexes exist because a lone player has been given a bot by
  // now.
  setup.TeamDatas[0].Side = TeamSide::PlayerLeft;
  setup.TeamDatas[1].Side = TeamSide::PlayerRight;
  setup.TeamDatas[1].BaseObjectSettingIndex = 1;

  for (Account* player : room.Players) {
    // The new room is not listed yet, so this can only leave the old one. It also drops the
    // player's ticket, which is how matched players get out of the queue.
    Leave(*player);
    if (mode == GameModeType::Pvp) player->Push(PcEnteringInPvpBattleRoom{});
    player->Push(setup);
  }
  return _rooms.emplace_back(std::move(room));
}

void Rooms::RequestMatch(Account& account, const PqRequestMatch& request) {
  // Drops an earlier ticket too, so asking twice does not queue a player twice.
  Leave(account);
  if (request.GameMode == GameModeType::Pvp) {
    _queue.push_back({&account, G::TimeSource().RealTime()});
  } else {
    Open(request.GameMode, request.ModeExtraValue, {&account});
  }
}

bool Rooms::CancelMatch(const Account& account) {
  return std::erase_if(_queue, [&](const Ticket& ticket) { return ticket.Player == &account; }) > 0;
}

// Makes at most one match per poll, from the front of the queue. With a wait of 3, a player alone
// since 10.0 gets a bot at the first poll from 13.0 on.
void Rooms::Match() {
  if (_queue.size() >= 2) {
    Open(GameModeType::Pvp, 0, {_queue[0].Player, _queue[1].Player});
  } else if (!_queue.empty() && G::TimeSource().RealTime() - _queue[0].Since >= BotWaitSeconds) {
    Open(GameModeType::Pvp, 0, {_queue[0].Player});
  }
}

void Rooms::OnMessage(Account& sender, const AnyMessage& message) {
  Room* room = Find(sender);
  const RoomMessagePtr command = message.AsRoomMessage();
  if (!room || !command) return;
  if (message.As<RqGameReady>()) return OnReady(*room, sender.Uid);
  if (message.As<RbSyncBattle>()) return Broadcast(*room, message, &sender);
  if (message.As<RcBattleSynchronized>()) return Broadcast(*room, RcResumeGame{});

  // The room numbers the units, not the client, going on from the ids used for the teams: after 20
  // comes 21.
  if (auto* spawn = dynamic_cast<RbSpawnChampion*>(command.get())) spawn->Id = ++room->LastUnitId;
  if (auto* spawn = dynamic_cast<RbSpawnUnitObject*>(command.get())) spawn->Id = ++room->LastUnitId;
  const auto* finish = message.As<RbFinishGame>();
  if (!finish) return Broadcast(*room, message);

  // Closed before the listeners run, so Find no longer returns this room and a second finish
  // message is ignored. The direct push, unlike Broadcast, does not skip a player who is away.
  room->State = RoomState::Closed;
  for (Account* player : room->Players) player->Push(message);
  Finished(*room, *finish);
}

void Rooms::OnDisconnected(Account& account) {
  CancelMatch(account);
  const Room* room = Find(account);
  if (!room) return;
  RcPauseGame pause;
  pause.DisconnectedUserUid = account.Uid;
  pause.GameEndTimeTicks = Clock::ServiceNow().AddSeconds(ReconnectSeconds).Ticks;
  Broadcast(*room, pause, &account);
}

void Rooms::OnReconnected(Account& account) {
  const Room* room = Find(account);
  if (!room) return;
  // The others are asked for the state of the battle; the resume follows when a client reports
  // RcBattleSynchronized. A battle not yet started, or with one player, has nothing to fetch and
  // resumes at once.
  if (room->State == RoomState::Started && room->Players.size() > 1) {
    Broadcast(*room, RcRequestSyncBattle{}, &account);
  } else {
    Broadcast(*room, RcResumeGame{});
  }
}

void Rooms::Leave(Account& account) {
  CancelMatch(account);
  Room* room = Find(account);
  if (!room) return;
  // Erased first, so the leaver is not told of their own release.
  std::erase(room->Players, &account);
  RcUserReleased released;
  released.ReleasedUserUid = account.Uid;
  Broadcast(*room, released);
  OnReady(*room, account.Uid);
}

}  // namespace velmor::server
