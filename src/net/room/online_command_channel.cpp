/*
 * Stands between the communicator and the battle that is attached. An attached battle gets every
 * room message in its own queue; before that, only what must not be lost during loading is kept.
 * Attaching also ties the battle to the connection's events, and detaching clears what was meant
 * for it.
 */
#include "net/room/online_command_channel.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/room/room_message_handlers.h"
#include "core/events/event_system.h"
#include "net/room/room_events.h"
#include "net/session/session.h"

namespace velmor {

void OnlineCommandChannel::Receive(RoomMessagePtr message) {
  if (_battle) return _battle->Messages.AddMessage(std::move(message));
  if (G::GameContext().FinishBattleTrigger || G::GameContext().IsReplay) return;

  if (dynamic_cast<const RcPauseGame*>(message.get())) {
    // Only the latest pause is kept, and a resume cancels it: pause then resume during loading
    // leaves nothing to deliver.
    _pendingPause = std::move(message);
  } else if (dynamic_cast<const RcResumeGame*>(message.get())) {
    _pendingPause = nullptr;
  } else if (const auto* released = dynamic_cast<const RcUserReleased*>(message.get())) {
    NoteUserReleased(G::GameContext(), released->ReleasedUserUid);
  }
}

void OnlineCommandChannel::Attach(GameController& battle) {
  // A replay never becomes the receiver, so live room messages cannot mix with the recorded ones.
  if (battle.Context.IsReplay) return;
  _battle = &battle;
  if (Communicator* comm = G::Comm()) {
    comm->OnDisconnected.Add(&battle, &GameController::OnConnectionClosed);
    comm->OnReconnected.Add(&battle, &GameController::OnReconnected);
  }
  // The field is emptied before the handler runs, so the pause is delivered once.
  if (_pendingPause) battle.Messages.DispatchMessage(std::exchange(_pendingPause, nullptr));
}

void OnlineCommandChannel::Detach() {
  _battle = nullptr;
  _pendingPause = nullptr;
  if (G::Comm()) G::Comm()->DropUnsentRoomMessages();
}

void OnlineCommandChannel::Send(RoomMessagePtr message) {
  if (!G::Comm()) return;
  G::Comm()->SendToRoom(message);
  const auto* cast = dynamic_cast<const RbCastSpellCard*>(message.get());
  if (cast && cast->TeamId == G::Uid()) G::EventSystem().Trigger(SpellCardSentEvent{*cast});
}

void OnlineCommandChannel::OnInGameConnectionTimeout() {
  if (G::Comm()) G::Comm()->Stop(Communicator::StopReasonType::InGameConnectionTimeout);
}

}  // namespace velmor
