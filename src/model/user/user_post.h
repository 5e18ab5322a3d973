#pragma once

#include <string>

#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/goods/goods.h"

// An item in the mailbox: a letter, or a gift with goods attached.
namespace velmor {

VELMOR_ENUM(PostType, uint8_t, None, Gift, Mail);

struct UserPost {
  int SenderUid = 0;
  velmor::PostType PostType{};
  std::string Message;
  DateTime SentTime;
  DateTime ExpireTime;
  velmor::GoodsType GoodsType{};
  int Value = 0;
  int ValueExtra = 0;
  VELMOR_RECORD(UserPost);
};

}  // namespace velmor
