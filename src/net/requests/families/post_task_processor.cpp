/*
 * Sends letters and gifts and collects them from the mailbox. Whatever is sent is first built as a
 * `UserPost` by one helper, which stamps it with the player's own id and the service clock.
 */
#include "net/requests/families/post_task_processor.h"

#include "model/player_state.h"
#include "net/requests/request_plan.h"

namespace velmor::PostTaskProcessor {
namespace {

// A letter has a message and default goods; a gift has goods and no message.
UserPost MakePost(PostType type, std::optional<std::string> message, Goods goods = {}) {
  return UserPost::Create(G::Uid(), type, std::move(message), Clock::ServiceNow(), goods);
}

}  // namespace

Operation<> ProcessSendPost(int toUid, std::string message) {
  return RequestPlan<>(PqSendPost{toUid, MakePost(PostType::Mail, std::move(message))}).Start();
}

Operation<> ProcessSendPostToAllMember(std::string message) {
  return RequestPlan<>(PqSendPostToAllMembers{MakePost(PostType::Mail, std::move(message))}).Start();
}

Operation<> ProcessSendGift(int toUid, Goods goods) {
  return RequestPlan<>(PqSendPost{toUid, MakePost(PostType::Gift, std::nullopt, goods)}).Start();
}

Operation<PrTakePost> ProcessTakePost(std::vector<int> postIds, bool accept) {
  // One `accept` answers for all the ids in the list.
  return RequestPlan<PrTakePost>(PqTakePost{std::move(postIds), accept}).HoldGoodsBar().Read<PrTakePost>().Start();
}

}  // namespace velmor::PostTaskProcessor
