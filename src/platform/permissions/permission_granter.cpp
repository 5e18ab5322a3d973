/*
 * Forwards to the installed granter, waits for its request to end and then sends the count to
 * analytics, with 0 if no value came back.
 */
#include "platform/permissions/permission_granter.h"

#include "core/service.h"
#include "platform/analytics/analytics_manager.h"

namespace velmor::PermissionGranter {

IPermisionGranter& Instance() { return Installed<IPermisionGranter>::Get(); }

Task ProcessGrantPermission() {
  const int count = (co_await Instance().ProcessGrantPermission()).value_or(0);
  AnalyticsManager::SendCustomEvent(CustomEventName::EndGrantingPermissions, {{"RequestedCount", count}});
}

}  // namespace velmor::PermissionGranter
