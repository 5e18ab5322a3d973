// The analytics events of signing in to a platform and linking it, shared by the login and the link buttons.
#pragma once

#include "data/enums/result_code.h"
#include "platform/accounts/account_types.h"

namespace velmor::AccountAnalytics {

// Only Google and Facebook have these two events; other kinds send nothing.
void StartLogin(AuthType type);
void EndLogin(AuthType type, const AuthenticationResult& result);
void EndRegister(ResultCode result);

}  // namespace velmor::AccountAnalytics
