#pragma once

#include "core/tasks/task_host.h"
#include "platform/accounts/managers/sp_manager.h"

namespace velmor {

// An account that comes with a game service's session. Connecting that session is `GameServiceManager`'s business: this
// only watches for it to appear and reads it, and logging out here leaves it connected.
class GameServiceSPManager : public SPManager {
 public:
  int LeftNumOfFriendProfileImageToLoad = 0;

  void Init() override;
  void Logout() override;

 protected:
  GameServiceSPManager(ServicePlatformKind kind, std::string_view className);

  virtual bool HasAccount() const = 0;
  // The token to be had without asking for one; empty when there is none.
  virtual std::string LoadedToken() const = 0;
  virtual void OnOAuthTokenLoaded(const std::string& token) = 0;

  bool RefreshLoggedIn() { return IsLoggedIn = !LoadedToken().empty(); }
  // What to do with the player's own picture, and with a friend's, when it comes.
  std::function<void(SpritePtr)> ExpectProfileImage(Callback callback);
  std::function<void(SpritePtr)> ExpectFriendImage();

 private:
  Task WaitForAccount();

  TaskHost _tasks;
};

}  // namespace velmor
