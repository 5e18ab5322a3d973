#include "platform/accounts/managers/sp_manager.h"

#include "core/logging/debug.h"

namespace velmor {

void SPManager::LoadInvitableFriendData(int, Callback callback) {
  WarnUnsupported("LoadInvitableFriendData");
  Report(std::move(callback), false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives a callback that replaces its own holder.
void SPManager::Report(Callback callback, bool succeeded) {
  if (callback) callback(succeeded);
}

void SPManager::WarnUnsupported(std::string_view operation) const {
  Debug::LogWarningFormat("{}: {} is not supported for this ServicePlatform", _className, operation);
}

}  // namespace velmor
