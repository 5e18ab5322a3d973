// One account platform behind the calls that all of them share. An operation reports through its callback, which may
// be empty and may run before the call returns; `Error` then says what went wrong. `SPManagerFactory` makes them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "core/time/date_time.h"
#include "engine/canvas/drawing/sprite.h"
#include "platform/accounts/account_types.h"

namespace velmor {

namespace ServicePlatform {
VELMOR_ENUM(Gender, int, UNKNOWN, MALE, FEMALE, INVALID);
VELMOR_ENUM(Error, int, SUCCESS, UNKNOWN, USER_CANCELED, TIMEOUT, DATE_INVALID, DEVELOPER_ERROR,
            EXTERNAL_STORAGE_REQUIRED, ACCOUNT_INVALID, INTERRUPTED, NETWORK_ERROR, SERVICE_ERROR, SYSTEM_ERROR,
            INVALID);
}  // namespace ServicePlatform

class SPManager : public Referable {
 public:
  using Callback = std::function<void(bool succeeded)>;

  const ServicePlatformKind Kind;
  bool IsInited = false;
  bool IsLoggedIn = false;
  // What the game server takes as proof of the account. Never log it.
  std::string AccessToken;
  std::string ID;
  std::string UserName;
  SpritePtr ProfileImage;
  std::string FirstName;
  std::string LastName;
  std::string Email;
  DateTime Birthday;
  ServicePlatform::Gender Gender{};
  std::string Location;
  std::string Locale;
  ServicePlatform::Error Error{};
  std::string ErrorMessage;

  virtual ~SPManager() = default;

  virtual void Init() = 0;
  virtual void Login(const std::vector<std::string>& permissions, Callback callback) = 0;
  virtual void Logout() = 0;
  virtual void LoadUserData(Callback callback) = 0;
  virtual void PostImage(const std::string& caption, SpritePtr image, Callback callback) = 0;
  virtual void PostText(const std::string& message, Callback callback) = 0;
  // Fails with a warning on a platform that cannot invite.
  virtual void LoadInvitableFriendData(int limit, Callback callback);
  virtual void LoadFriendData(int limit, Callback callback) = 0;

 protected:
  SPManager(ServicePlatformKind kind, std::string_view className) : Kind(kind), _className(className) {}

  // Takes a copy, since a callback may start the operation that replaces it.
  static void Report(Callback callback, bool succeeded);
  void WarnUnsupported(std::string_view operation) const;

  const std::string_view _className;
};

}  // namespace velmor
