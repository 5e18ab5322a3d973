#pragma once

#include <optional>
#include <string>

#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/goods/goods.h"
#include "data/model_namespace.h"

// An item in the mailbox: a letter, or a gift with goods attached.
namespace velmor {

VELMOR_ENUM(PostType, uint8_t, None, Gift, Mail);

struct UserPost {
  int SenderUid = 0;
  velmor::PostType PostType{};
  // A letter's text; a gift has none, which is not the same as an empty letter.
  std::optional<std::string> Message;
  DateTime SentTime;
  DateTime ExpireTime;
  velmor::GoodsType GoodsType{};
  int Value = 0;
  int ValueExtra = 0;
  VELMOR_RECORD(UserPost);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  // The expiry is left unset, for the receiving mailbox to fill in.
  static UserPost Create(int senderUid, velmor::PostType type, std::optional<std::string> message, DateTime sentTime,
                         velmor::Goods goods = {});

  velmor::Goods Goods() const { return {GoodsType, Value, ValueExtra}; }
  DateTime GetExpireDateByGameRule(DateTime sentTime) const;
  // "n/a" for anything but a gift.
  std::string GetGoodsName(bool includeAmount) const;
  std::string GetGoodsAmount() const;
  // Always "n/a".
  std::string GetGuildId() const;
};

}  // namespace velmor
