#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/goods/goods.h"
#include "model/chest_open_result.h"
#include "model/user/user_post.h"
#include "protocol/message_base.h"

// The mailbox.
namespace velmor {

struct PqReloadPostData {
  VELMOR_MESSAGE(PqReloadPostData);
};

struct PcNoticePostReceived {
  int SenderUid = 0;
  std::optional<std::string> SenderUserName;
  velmor::PostType PostType{};
  VELMOR_MESSAGE(PcNoticePostReceived);
};

struct PqSendPost {
  int ToUid = 0;
  std::optional<velmor::UserPost> UserPost;
  VELMOR_MESSAGE(PqSendPost);
};

struct PqSendPostToAllMembers {
  std::optional<velmor::UserPost> UserPost;
  VELMOR_MESSAGE(PqSendPostToAllMembers);
};

struct PrTakePost {
  std::vector<Goods> Rewards;
  std::vector<Goods> GrindedRewards;
  std::vector<ChestOpenResult> ChestOpenResults;
  VELMOR_MESSAGE(PrTakePost);
};

struct PqTakePost {
  using Reply = PrTakePost;
  std::vector<int> PostIds;
  bool Accept = false;
  VELMOR_MESSAGE(PqTakePost);
};

}  // namespace velmor
