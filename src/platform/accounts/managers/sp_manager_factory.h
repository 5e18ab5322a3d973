#pragma once

#include <map>
#include <memory>

#include "core/service.h"
#include "platform/accounts/managers/sp_manager.h"

namespace velmor {

struct PlatformClients;

// Owns the platforms' managers, and makes and initialises each when it is first asked for.
class SPManagerFactory {
 public:
  explicit SPManagerFactory(const PlatformClients& clients) : _clients(clients) {}

  // Null for a platform that the game has no manager for, or that this device does not have.
  SPManager* GetSPManager(ServicePlatformKind kind);
  // Whether this device has the platform's own client, so that a manager can be made for it.
  bool IsOnDevice(ServicePlatformKind kind) const;

 private:
  std::unique_ptr<SPManager> Create(ServicePlatformKind kind) const;

  const PlatformClients& _clients;
  std::map<ServicePlatformKind, std::unique_ptr<SPManager>> _managers;
};

namespace G {
inline velmor::SPManagerFactory& SPManagerFactory() { return Installed<velmor::SPManagerFactory>::Get(); }
}  // namespace G

}  // namespace velmor
