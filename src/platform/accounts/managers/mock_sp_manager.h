/*
 * Stands in for a platform without any service behind it: it is initialised within the call, never
 * logs in, and answers each operation by running its callback with false before the call returns.
 */
#pragma once

#include "platform/accounts/managers/sp_manager.h"

namespace velmor {

// A platform that is ready at once and on which everything fails.
class MockSPManager : public SPManager {
 public:
  MockSPManager() : SPManager(ServicePlatformKind::MockServicePlatform, "MockSPManager") {}

  void Init() override {
    IsInited = true;
    IsLoggedIn = false;
    AccessToken.clear();
    ID.clear();
    UserName.clear();
  }
  void Login(const std::vector<std::string>&, Callback callback) override { Refuse(callback); }
  // Nothing to undo, since no call here sets `IsLoggedIn`.
  void Logout() override {}
  void LoadUserData(Callback callback) override { Refuse(callback); }
  void PostImage(const std::string&, SpritePtr, Callback callback) override { Refuse(callback); }
  void PostText(const std::string&, Callback callback) override { Refuse(callback); }
  // Overridden to refuse like the rest, without the warning that the base class logs.
  void LoadInvitableFriendData(int, Callback callback) override { Refuse(callback); }
  void LoadFriendData(int, Callback callback) override { Refuse(callback); }

 private:
  void Refuse(const Callback& callback) {
    // Set before the report, so that the callback can already read them.
    Error = ServicePlatform::Error::UNKNOWN;
    ErrorMessage = "Not supported";
    Report(callback, false);
  }
};

}  // namespace velmor
