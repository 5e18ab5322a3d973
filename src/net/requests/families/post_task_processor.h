// Sending letters and gifts, and collecting them from the mailbox. None of it works offline.
#pragma once

#include <string>
#include <vector>

#include "net/requests/operation.h"
#include "protocol/messages/posts.h"

namespace velmor::PostTaskProcessor {

Operation<> ProcessSendPost(int toUid, std::string message);
Operation<> ProcessSendPostToAllMember(std::string message);
Operation<> ProcessSendGift(int toUid, Goods goods);
// Holds the goods bar.
Operation<PrTakePost> ProcessTakePost(std::vector<int> postIds, bool accept);

}  // namespace velmor::PostTaskProcessor
