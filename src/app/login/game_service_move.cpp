/*
 * Moves the session to another game service if the room lies there, then joins the room by its
 * token. Listeners let go of the old connection and the logout is sent before the end point is
 * switched; only then does ProcessReconnect connect and log in again.
 */
#include "app/login/game_service_move.h"

#include "app/login/login_task_processor.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "net/config/server_end_point_data.h"
#include "net/requests/request_channel.h"
#include "net/room/room_events.h"
#include "net/room/room_task_processor.h"
#include "net/session/session.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor::LoginTaskProcessor {

ValueTask<bool> ProcessJoinRoomInOtherGameService(int serviceId, int64_t roomToken, bool isDevUser) {
  const std::shared_ptr<ServerEndPointData> server = G::Session().ServerEndPoint;
  if (server && serviceId != server->GameServiceId) {
    G::EventSystem().Trigger(GameServiceLeavingEvent{});
    // Sent while the old communicator is still the current one; after the reconnection it would
    // reach the new service.
    G::SendSimpleAndForget(PcLogout{});
    server->SetConnectGameService(serviceId);
    // The wait yields an optional, so a task that ended without a value counts as failed too.
    if (co_await ProcessReconnect() != true) {
      ShowRestartMessage();
      co_return false;
    }
    G::EventSystem().Trigger(GameServiceEnteredEvent{});
  }
  if (co_await RoomTaskProcessor::ProcessJoinRoomByToken(roomToken, isDevUser)) co_return true;
  // A room that refuses does not undo the move: the session stays on the service it has reached.
  G::EventSystem().Trigger(ExitPvpBattleRoomBeforeStartEvent{});
  co_return false;
}

ValueTask<bool> ProcessReconnect() {
  if (!LoginTaskResult::Of(co_await ProcessConnectGameServer()).IsSucceeded) co_return false;
  co_return LoginTaskResult::Of(co_await ProcessRelogin()).IsSucceeded;
}

void ShowRestartMessage() {
  G::UiManager()
      .ShowMessageBox(MessageCaption::Notice, Nls::Str("서버와의 통신 이상으로 게임을 다시 시작합니다."),
                      QuestionType::Ok)
      .Hidden([](const UiDialogHandle&) {
        // The login scene closes the box too, when a stopped session has led there first.
        if (G::Comm()) LogOutAndRestart();
      });
}

}  // namespace velmor::LoginTaskProcessor
