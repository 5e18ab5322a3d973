// Some systems want the player's consent while the game runs. The game needs one such permission, to see the device's
// accounts for linking Google, and asks for it once before the first login. A desktop has nothing to ask.
#pragma once

#include "core/tasks/task.h"

namespace velmor {

class IPermisionGranter : public Referable {
 public:
  virtual ~IPermisionGranter() = default;

  virtual bool HaveToProcessGrantPermission() const = 0;
  // Gives the number of permissions that it asked for, granted or not.
  virtual ValueTask<int> ProcessGrantPermission() = 0;
};

class DefaultPermissionGranter : public IPermisionGranter {
 public:
  bool HaveToProcessGrantPermission() const override { return false; }
  ValueTask<int> ProcessGrantPermission() override { co_return 0; }
};

namespace PermissionGranter {

IPermisionGranter& Instance();
inline bool HaveToProcessGrantPermission() { return Instance().HaveToProcessGrantPermission(); }
// The request before the first login, with its analytics event.
Task ProcessGrantPermission();

}  // namespace PermissionGranter
}  // namespace velmor
