// What this device remembers about the player's accounts: the guest token, the linked platforms and whose picture is
// the icon. It is kept in the preferences, once for each server profile, so every server has accounts of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/record.h"
#include "platform/accounts/account_types.h"

namespace velmor {

struct AuthenticationInfo {
  std::string ActiveGuestAuthToken;
  AuthType AuthTypeForIcon{};
  std::optional<std::vector<AuthType>> ConnectedAuthTypeList;
  VELMOR_RECORD(AuthenticationInfo);
};

std::string GetAuthenticationInfoKey();
// Where the token of this device's last sign-up is kept. It stays when the player converts to another account.
std::string GetGuestAuthTokenKey();

// Empty when nothing is stored, or nothing readable.
AuthenticationInfo LoadAuthenticationInfo();
void SaveAuthenticationInfo(AuthenticationInfo info);

namespace WrongAuthenticationInfoKey {
// Early versions wrote the record with its prefix doubled. Moves it to where it belongs.
void Repair();
}  // namespace WrongAuthenticationInfoKey

}  // namespace velmor
