#pragma once

#include "platform/clients/system_clients.h"
#include "platform/permissions/permission_granter.h"
#include "ui/dialogs/arguments/permission.h"

namespace velmor {

// Asks Android for a permission, with a dialog behind the system's prompt that says what it is for. Some devices never
// report the answer: two seconds after the game is back in front, no answer counts as a refusal.
class AndroidPermissionGranter : public IPermisionGranter {
 public:
  explicit AndroidPermissionGranter(PermissionRequester& requester) : Requester(requester) {}

  PermissionRequester& Requester;

  // Until the general request has started once on this installation.
  bool HaveToProcessGrantPermission() const override;
  ValueTask<int> ProcessGrantPermission() override;
  // Asks again, without an explanation, and tells whether it was granted.
  ValueTask<bool> ProcessGrantSpecificPermission(AndroidPermission permission);

 private:
  ValueTask<bool> ProcessGrantPermissionInternal(AndroidPermission permission,
                                                 AndroidPermissionGrantDialogArgument explanation);
};

}  // namespace velmor
