#include "net/requests/families/post_task_processor.h"

#include "model/player_state.h"
#include "net/requests/request_plan.h"

namespace velmor::PostTaskProcessor {
namespace {

UserPost MakePost(PostType type, std::string message, Goods goods = {}) {
  return {.SenderUid = G::Uid(),
          .PostType = type,
          .Message = std::move(message),
          .SentTime = Clock::ServiceNow(),
          .GoodsType = goods.Type,
          .Value = goods.Value,
          .ValueExtra = goods.ValueExtra};
}

}  // namespace

Operation<> ProcessSendPost(int toUid, std::string message) {
  return RequestPlan<>(PqSendPost{toUid, MakePost(PostType::Mail, std::move(message))}).Start();
}

Operation<> ProcessSendPostToAllMember(std::string message) {
  return RequestPlan<>(PqSendPostToAllMembers{MakePost(PostType::Mail, std::move(message))}).Start();
}

Operation<> ProcessSendGift(int toUid, Goods goods) {
  return RequestPlan<>(PqSendPost{toUid, MakePost(PostType::Gift, {}, goods)}).Start();
}

Operation<PrTakePost> ProcessTakePost(std::vector<int> postIds, bool accept) {
  return RequestPlan<PrTakePost>(PqTakePost{std::move(postIds), accept}).HoldGoodsBar().Read<PrTakePost>().Start();
}

}  // namespace velmor::PostTaskProcessor
