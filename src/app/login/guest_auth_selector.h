// The game server is always entered with a guest token. On a device that has none yet, this first tries the player's
// platform account: if that belongs to a game account it offers to continue there, and if not it links it to the new
// one. It lives for one attempt to log in. Where there is no platform, as on a desktop, it goes straight to the guest.
#pragma once

#include <string>

#include "core/log.h"
#include "core/ref.h"
#include "core/tasks/task.h"
#include "platform/accounts/account_types.h"

namespace velmor {

class GuestAuthSelector : public Referable {
 public:
  // Its lines go to the log of whoever makes it.
  GuestAuthSelector(Logger logger, AuthType requestedType);

  // A platform account has signed in, so the server is to be asked whose it is.
  bool RequestLinkedGuestToken = false;
  // The server said that the account belongs to a game account, so the player was asked to move there.
  bool ProcessConversion = false;
  bool ConversionAccepted = false;

  // The platform account is to be linked once the player is in.
  bool CreateGuestAuth() const { return RequestLinkedGuestToken && (!ProcessConversion || !ConversionAccepted); }

  // The selected kind, and failing that the requested one, whose failure shows a box.
  ValueTask<AuthenticationResult> ProcessAuthenticate();
  // After connecting. When the player agrees, the next guest authentication gives the linked account's token.
  Task ProcessTryToConvert();
  // After logging in.
  Task ProcessRegisterLinkedAuth();

 private:
  ValueTask<AuthenticationResult> ProcessAuthenticateInternal(AuthType type);
  Task ShowNotLinkedWarningMessageBox() const;

  Logger _log;
  AuthType _requestedType;
  AuthType _selectedType;
  std::string _selectedToken;
};

}  // namespace velmor
