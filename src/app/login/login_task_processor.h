// Connecting to a game server and logging the player in. None of these tasks tries again by itself. One that fails has
// either shown its own box, or says in its result that the caller is to show the code. All but the relogin wait until
// their box is closed.
#pragma once

#include <optional>
#include <string>

#include "core/ref.h"
#include "core/tasks/task.h"
#include "data/enums/account.h"
#include "data/enums/result_code.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

class LoadingBar;
struct ServerConfigResult;

struct LoginTaskResult {
  bool IsSucceeded = false;
  // Zero unless the failure has a code.
  ResultCode Code{};
  bool IsNeedShowErrorMessage = false;
  // A table could not be loaded, so logging in again is no use until the bundles have been checked.
  bool IsContentDamaged = false;

  static LoginTaskResult Success() { return {.IsSucceeded = true}; }
  static LoginTaskResult ToShow(ResultCode code) { return {.Code = code, .IsNeedShowErrorMessage = true}; }
  // Of an awaited task. One that threw has failed, and nobody has told the player yet.
  static LoginTaskResult Of(std::optional<LoginTaskResult> awaited) {
    return awaited.value_or(ToShow(ResultCode::LoginFailed));
  }
};

namespace LoginTaskProcessor {

// Asks the load balancer for a game service, and connects to it.
ValueTask<LoginTaskResult> ProcessConnect();
// The same, unless a communicator has been started already.
ValueTask<LoginTaskResult> ProcessConnectIfNot();
// Replaces the communicator with one for the current game service.
ValueTask<LoginTaskResult> ProcessConnectGameServer();

// The whole login, with the dynamic data and everything else that the main menu needs. The tables have to be loaded.
ValueTask<LoginTaskResult> ProcessLogin(AuthType authType, std::string authToken, Ref<LoadingBar> loadingBar);
// The request alone, with the session's own account, on a new connection. Its refusal leaves its box on the screen.
ValueTask<LoginTaskResult> ProcessRelogin();

// For a load balancer that cannot let the player in: its message or the usual one, and its link if it gave one.
Task ShowMaintenanceBox(ServerConfigResult answer);
// Shows it at once; await the handle to wait until it is closed.
UiDialogHandle ShowLoginFailedBox(ResultCode code);

}  // namespace LoginTaskProcessor
}  // namespace velmor
