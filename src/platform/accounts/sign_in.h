// How each kind of account is proven. A routine shows nothing of its own and leaves an `Error` when it fails.
// `SocialPlatformManager::ProcessAuthenticate` is the way in.
#pragma once

#include "core/tasks/task.h"
#include "platform/accounts/account_types.h"

namespace velmor {

class SPManager;

// With the token that the device has, or else by signing up for a new one.
ValueTask<AuthenticationResult> ProcessAuthenticateGuest();
ValueTask<AuthenticationResult> ProcessAuthenticateGooglePlay(SPManager& manager);
ValueTask<AuthenticationResult> ProcessAuthenticateGameCenter(SPManager& manager);
ValueTask<AuthenticationResult> ProcessAuthenticateFacebook(SPManager& manager);

}  // namespace velmor
