/*
 * Sends the requests behind the social screens: guild chat, rankings and matches between friends.
 * None has a local rule for offline play. The rankings hand back a bare list of ids taken from the
 * reply, while asking for a match hands back the reply whole.
 */
#include "net/requests/families/social_task_processor.h"

#include "model/player_state.h"
#include "net/requests/request_plan.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/user.h"

namespace velmor {

Operation<> ChatTaskProcessor::ProcessSendChatMessage(std::string message) {
  // The type is fixed, so this sends ordinary guild messages and no other kind.
  return RequestPlan<>(PqSendChatMessage{ChatMessageType::GuildNormal, std::move(message)}).Start();
}

Operation<std::vector<int>> RankTaskProcessor::ProcessGetRankGuilds() {
  return RequestPlan<std::vector<int>>(PqGetRankGuilds{})
      .Read<PrGetRankGuilds>(&PrGetRankGuilds::RankGuildIds)
      .LogMissingBody("ProcessGetRankGuilds", "ProcessGetRankGuilds PrGetRankGuilds is null.")
      .Start();
}

Operation<std::vector<int>> RankTaskProcessor::ProcessGetRankUsers() {
  return RequestPlan<std::vector<int>>(PqGetRankUsers{})
      .Read<PrGetRankUsers>(&PrGetRankUsers::RankUids)
      .LogMissingBody("ProcessGetRankUsers", "ProcessGetRankUsers PrGetRankUsers is null.")
      .Start();
}

Operation<PrRequestPersonalMatch> SocialTaskProcessor::ProcessRequestPersonalMatch(int targetUid) {
  // The player's own id goes along with the target's, so the request names both sides.
  return RequestPlan<PrRequestPersonalMatch>(PqRequestPersonalMatch{G::Uid(), targetUid})
      .Read<PrRequestPersonalMatch>()
      .LogMissingBody("ProcessRequestPersonalMatch", "ProcessRequestPersonalMatch PrRequestPersonalMatch is null")
      .Start();
}

Operation<> SocialTaskProcessor::ProcessCancelPersonalMatch() { return RequestPlan<>(PqCancelPersonalMatch{}).Start(); }

Operation<> SocialTaskProcessor::ProcessRefusePersonalMatch(int senderUid, int64_t roomToken) {
  // The sender and the room token together name the invitation being refused. Ignored offline and
  // quiet, since the player has nothing to do about a refusal that fails.
  return RequestPlan<>(PqRefusePersonalMatch{senderUid, roomToken}).IgnoredOffline().Quiet().Start();
}

}  // namespace velmor
