/*
 * Sends the requests for a battle and passes on what the server pushes about rooms. A request ends
 * with the server's answer; the battle comes later, through the handlers that
 * `RegistPacketHandler` puts on the communicator. Commands of a room go to the online channel,
 * which knows whether a battle is attached, while results and notices become events on the bus.
 */
#include "net/room/room_task_processor.h"

#include "core/events/event_system.h"
#include "data/rules/game_mode.h"
#include "net/requests/request_plan.h"
#include "net/room/battle_room.h"
#include "net/room/room_events.h"
#include "net/session/session.h"

namespace velmor::RoomTaskProcessor {
namespace {

// A notice is a repeat when its token is the one in the current context: with 7 installed, another
// 7 is dropped and an 8 goes through. A token of 0 never counts as a repeat, even when the context
// holds 0 as well.
void OnRoomPrepareMessageReceived(const RcPrepareGame& message) {
  // The server repeats the notice to a client that has reconnected.
  if (message.RoomToken > 0 && message.RoomToken == G::GameContext().RoomToken) return;
  // Has to come before the event, whose listener loads the battle: attaching it would deliver a
  // pause that is still held.
  G::BattleRoom().Online.ForgetPendingPause();
  G::EventSystem().Trigger(PrepareGameReceivedEvent{message});
}

void OnRoomMessageReceived(const AnyMessage& message) { G::BattleRoom().Online.Receive(message.AsRoomMessage()); }

// The recording gets a shared copy, which can outlive this handler. Watching a replay raises no
// recording event, so it is not recorded again.
void OnGameResultReceived(const PcGameResult& result) {
  if (!G::GameContext().IsReplay && IsBattleRecordingType(G::GameContext().GameMode)) {
    G::EventSystem().Trigger(GameResultRecordedEvent{std::make_shared<PcGameResult>(result)});
  }
  G::EventSystem().Trigger(GameResultReceivedEvent{result});
}

// The map is keyed by the address of each type's `kRecordType`, and all the types listed share one
// handler. Registering again just replaces the entry.
template <class... Messages>
void PassToBattle(Communicator& comm) {
  ((comm.SimplePacketHandlerMap[&Messages::kRecordType] = OnRoomMessageReceived), ...);
}

template <class Message, class Event>
void RaiseOn(Communicator& comm) {
  comm.SetHandler<Message>([](const Message&) { G::EventSystem().Trigger(Event{}); });
}

}  // namespace

Operation<> ProcessRequestMatch(GameModeType gameMode, int modeExtraValue) {
  PqRequestMatch request{gameMode, modeExtraValue};
  // For anyone else, and in other modes, these fields keep the request's defaults.
  if (gameMode == GameModeType::Pvp && G::Uc().User->Permission >= UserPermission::Developer) {
    request.IsDevUser = G::DevContext().IsPvpDevUser;
    request.IsAllowAllRatingRange = G::DevContext().IsAllowAllRatingRange;
    request.TargetTierRating = G::DevContext().PvpMatchingTargetTierRating;
  }
  return RequestPlan<>(request).Start();
}

Operation<> ProcessRequestFriendlyBattle(int guildId, int uid, std::string message, GameModeType gameMode,
                                         int modeExtraValue) {
  return RequestPlan<>(PqRequestGuildFriendlyBattle{gameMode, modeExtraValue, guildId, uid, message}).Start();
}

// Goes to the server even in offline mode, where a request for a match is refused with a toast.
Operation<> ProcessCancelMatch() { return RequestPlan<>(PqCancelMatch{}).SentOffline().Start(); }

// In offline mode it fails without sending anything or showing a toast.
Operation<> ProcessJoinRoomByToken(int64_t roomToken, bool isDevUser) {
  return RequestPlan<>(PqJoinRoomByToken{roomToken, isDevUser}).IgnoredOffline().Quiet().Start();
}

// The handlers belong to one communicator, so this must run after the session is created, and
// again for each new one. Without a session it throws.
void RegistPacketHandler() {
  if (!G::Comm()) throw std::logic_error("There is no session to take the room's handlers.");
  Communicator& comm = *G::Comm();
  comm.SetHandler<RcPrepareGame>(OnRoomPrepareMessageReceived);
  PassToBattle<RcStartGame, RcPauseGame, RcResumeGame, RcUserReleased, RcRequestSyncBattle, RbSyncBattle, RbFinishGame,
               RbCastSpellCard, RbCastSpellForBooster, RbSpawnChampion, RbSpawnUnitObject, RbSyncUpdateHp,
               RbSyncUpdatePosition, RbSyncDeadUnitObject, RbExecuteSkill, RbSetAiActive, RbExpressEmotion>(comm);
  comm.SetHandler<PcGameResult>(OnGameResultReceived);
  comm.SetHandler<PcJoinRoomInOtherGameService>(
      [](const auto& message) { G::EventSystem().Trigger(JoinRoomInOtherGameServiceEvent{message}); });
  RaiseOn<PcEnteringInPvpBattleRoom, EnteringInPvpBattleRoomEvent>(comm);
  RaiseOn<PcExitPvpBattleRoomBeforeStart, ExitPvpBattleRoomBeforeStartEvent>(comm);
  RaiseOn<PcRoomExpired, RoomExpiredEvent>(comm);
}

}  // namespace velmor::RoomTaskProcessor
