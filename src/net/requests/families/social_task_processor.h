// Three small families for the social screens: the guild chat, the rankings, and matches between friends. None of it
// works offline.
#pragma once

#include <string>
#include <vector>

#include "net/requests/operation.h"
#include "protocol/messages/matching.h"

namespace velmor {

namespace ChatTaskProcessor {
// The text is sent as it is.
Operation<> ProcessSendChatMessage(std::string message);
}  // namespace ChatTaskProcessor

// Ids, best first.
namespace RankTaskProcessor {
Operation<std::vector<int>> ProcessGetRankGuilds();
Operation<std::vector<int>> ProcessGetRankUsers();
}  // namespace RankTaskProcessor

namespace SocialTaskProcessor {
Operation<PrRequestPersonalMatch> ProcessRequestPersonalMatch(int targetUid);
Operation<> ProcessCancelPersonalMatch();
// Fails quietly.
Operation<> ProcessRefusePersonalMatch(int senderUid, int64_t roomToken);
}  // namespace SocialTaskProcessor

}  // namespace velmor
