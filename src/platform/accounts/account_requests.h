// The requests about platform accounts. They show the request indicator and nothing else, and always end with a value:
// an answer that lacks its body counts as `Fail`. Offline, linking and unlinking succeed at once.
#pragma once

#include <string>
#include <vector>

#include "core/records/ordered_map.h"
#include "core/tasks/task.h"
#include "data/enums/account.h"
#include "data/enums/result_code.h"

namespace velmor {

struct AccountLinkResult {
  ResultCode Code = ResultCode::Fail;
  int Uid = 0;
  // With `AuthAlreadyBind`: the guest token of the game account that the platform account belongs to.
  std::string LinkedGuestAuthToken;
};

namespace LoginTaskProcessor {

ValueTask<AccountLinkResult> ProcessRegister(AuthType authType, std::string authToken);
ValueTask<ResultCode> ProcessUnregister(AuthType authType);
ValueTask<AccountLinkResult> ProcessGetLinkedGuestAuthToken(AuthType authType, std::string authToken);
// The uids of those accounts that play. Empty when the request fails.
ValueTask<OrderedMap<std::string, int>> ProcessGetUidsByAuthIds(AuthType authType, std::vector<std::string> authIds);

}  // namespace LoginTaskProcessor
}  // namespace velmor
