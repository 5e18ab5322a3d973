// What the link buttons do: link a platform account to the game account, unlink it, or move this device over to the
// game account that it already belongs to. The work runs on the application's host and outlives the screen.
#pragma once

#include <string>

#include "core/tasks/task.h"
#include "platform/accounts/account_types.h"

namespace velmor {

namespace PlatformHelper {

ConnectionState GetPlatformConnectionState(ServicePlatformKind kind);
// Links the account when it is disconnected, and unlinks it when it is connected.
void HelpToLoginServicePlatform(AuthType type, ConnectionStateCallback onStateChanged);

struct Conversion {
  // The platform whose account belongs to another game account, and that account's guest token.
  ServicePlatformKind Kind{};
  std::string LinkedGuestAuthToken;
  std::string Warning;
  // Asks a second time, for a player who has something to lose.
  bool ShowReconfirmation = false;
  ConnectionStateCallback OnStateChanged;
};

// Asks whether to switch, and tells whether the player agreed. Then the next guest login enters the other account;
// otherwise the platform is signed out again.
ValueTask<bool> ProcessConversion(Conversion conversion);

}  // namespace PlatformHelper
}  // namespace velmor
