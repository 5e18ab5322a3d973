/*
 * Keeps the list of linked platforms in memory and mirrors each change to the stored account
 * record. Changes load the record, alter the fields concerned and save it whole, so that the other
 * fields survive. The list has to be loaded before it is changed, because a change writes the list
 * in memory over the stored one. The icon type and the guest token are not held here but read from
 * storage each time.
 */
#include "platform/accounts/linked_accounts.h"

#include "platform/accounts/authentication_info.h"

namespace velmor {

void LinkedAccounts::LoadConnectedAuthTypeList() {
  // Comes first, so that a record under the wrong key is found by the load below.
  WrongAuthenticationInfoKey::Repair();
  const auto stored = LoadAuthenticationInfo().ConnectedAuthTypeList;
  // Without a stored list, the one in memory stays as it is.
  if (!stored) return;
  _connectedAuthTypes.clear();
  for (const AuthType type : *stored) {
    // Drops duplicates and keeps the order: Google, Facebook, Google becomes Google, Facebook.
    if (!IsConnectedToAuthType(type)) _connectedAuthTypes.push_back(type);
  }
}

bool LinkedAccounts::IsConnectedToAuthType(AuthType type) const {
  return std::ranges::count(_connectedAuthTypes, type) > 0;
}

bool LinkedAccounts::HasOtherConnectedAuthType(AuthType type) const {
  return std::ranges::any_of(_connectedAuthTypes, [type](AuthType other) { return other != type; });
}

void LinkedAccounts::AddConnectedAuthType(ServicePlatformKind kind) {
  const AuthType type = ToAuthType(kind);
  if (IsConnectedToAuthType(type)) return;
  _connectedAuthTypes.push_back(type);

  AuthenticationInfo info = LoadAuthenticationInfo();
  info.ConnectedAuthTypeList = _connectedAuthTypes;
  // The platform linked last becomes the icon.
  info.AuthTypeForIcon = type;
  SaveAuthenticationInfo(std::move(info));
}

void LinkedAccounts::RemoveConnectedAuthType(ServicePlatformKind kind) {
  const AuthType type = ToAuthType(kind);
  // Nothing was linked, so nothing is saved.
  if (std::erase(_connectedAuthTypes, type) == 0) return;

  AuthenticationInfo info = LoadAuthenticationInfo();
  info.ConnectedAuthTypeList = _connectedAuthTypes;
  if (info.AuthTypeForIcon == type) {
    // Falls back to the earliest link that is left. With Google and Facebook linked and Facebook
    // as the icon, removing Facebook makes it Google.
    info.AuthTypeForIcon = _connectedAuthTypes.empty() ? AuthType::None : _connectedAuthTypes.front();
  }
  SaveAuthenticationInfo(std::move(info));
}

void LinkedAccounts::SetActiveGuestAuthToken(std::string token) {
  AuthenticationInfo info = LoadAuthenticationInfo();
  info.ActiveGuestAuthToken = std::move(token);
  SaveAuthenticationInfo(std::move(info));
}

AuthType LinkedAccounts::LoadIconAuthType() const { return LoadAuthenticationInfo().AuthTypeForIcon; }

AuthType LinkedAccounts::SelectInitialAuthType() const {
  // A stored guest token means that this device can go on as that guest; without one, Google is
  // the first choice.
  return LoadAuthenticationInfo().ActiveGuestAuthToken.empty() ? AuthType::Google : AuthType::Guest;
}

}  // namespace velmor
