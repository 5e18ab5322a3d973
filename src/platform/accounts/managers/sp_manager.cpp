#include "platform/accounts/managers/sp_manager.h"

#include "core/logging/debug.h"

namespace velmor {

void SPManager::LoadInvitableFriendData(int, Callback callback) {
  WarnUnsupported("LoadInvitableFriendData");
  Report(callback, false);
}

void SPManager::Report(Callback callback, bool succeeded) {
  if (callback) callback(succeeded);
}

void SPManager::WarnUnsupported(std::string_view operation) const {
  Debug::LogWarningFormat("{}: {} is not supported for this ServicePlatform", _className, operation);
}

}  // namespace velmor
