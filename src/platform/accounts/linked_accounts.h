#pragma once

#include <string>
#include <vector>

#include "platform/accounts/account_types.h"

namespace velmor {

// The platform accounts that are linked to the player's game account, in the order in which they were linked. Once
// loaded, this list is the truth, and every change rewrites the stored `AuthenticationInfo`.
class LinkedAccounts {
 public:
  // Call it once the server profile is settled.
  void LoadConnectedAuthTypeList();

  const std::vector<AuthType>& ConnectedAuthTypes() const { return _connectedAuthTypes; }
  bool HasConnectedAuthType() const { return !_connectedAuthTypes.empty(); }
  bool IsConnectedToAuthType(AuthType type) const;
  bool HasOtherConnectedAuthType(AuthType type) const;

  // A newly linked platform also provides the player's icon.
  void AddConnectedAuthType(ServicePlatformKind kind);
  void RemoveConnectedAuthType(ServicePlatformKind kind);

  void SetActiveGuestAuthToken(std::string token);
  AuthType LoadIconAuthType() const;
  // Guest once there is a guest token, and Google before.
  AuthType SelectInitialAuthType() const;

 private:
  std::vector<AuthType> _connectedAuthTypes;
};

}  // namespace velmor
