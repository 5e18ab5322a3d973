#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/record.h"
#include "data/goods/goods.h"
#include "model/chest_open_result.h"
#include "model/user/user_post.h"

// The mailbox.
namespace velmor {

struct PqReloadPostData {
  VELMOR_RECORD(PqReloadPostData);
};

struct PcNoticePostReceived {
  int SenderUid = 0;
  std::optional<std::string> SenderUserName;
  velmor::PostType PostType{};
  VELMOR_RECORD(PcNoticePostReceived);
};

struct PqSendPost {
  int ToUid = 0;
  std::optional<velmor::UserPost> UserPost;
  VELMOR_RECORD(PqSendPost);
};

struct PqSendPostToAllMembers {
  std::optional<velmor::UserPost> UserPost;
  VELMOR_RECORD(PqSendPostToAllMembers);
};

struct PrTakePost {
  std::vector<Goods> Rewards;
  std::vector<Goods> GrindedRewards;
  std::vector<ChestOpenResult> ChestOpenResults;
  VELMOR_RECORD(PrTakePost);
};

struct PqTakePost {
  using Reply = PrTakePost;
  std::vector<int> PostIds;
  bool Accept = false;
  VELMOR_RECORD(PqTakePost);
};

}  // namespace velmor
