/*
 * Builds mailbox entries and words them for display. The goods are kept as three plain fields,
 * which the Goods accessor puts together again whenever a name or an amount is wanted.
 */
#include "model/user/user_post.h"

#include "data/goods/goods_names.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr const char* kNotApplicable = "n/a";

}  // namespace

VELMOR_FIELDS(UserPost, SenderUid, PostType, Message, SentTime, ExpireTime, GoodsType, Value, ValueExtra);

UserPost UserPost::Create(int senderUid, velmor::PostType type, std::optional<std::string> message, DateTime sentTime,
                          velmor::Goods goods) {
  // The values are matched to the members by position, so a new member must be given its place
  // here too.
  return {senderUid, type, std::move(message), sentTime, {}, goods.Type, goods.Value, goods.ValueExtra};
}

// Counts from the argument, which hides the SentTime member, and leaves ExpireTime as it was.
DateTime UserPost::GetExpireDateByGameRule(DateTime sentTime) const {
  if (PostType == PostType::Gift) return sentTime.AddDays(GameRule::Data().ExpireDurationDayOfGift);
  if (PostType == PostType::Mail) return sentTime.AddDays(GameRule::Data().ExpireDurationDayOfMail);
  return DateTime::FromCalendar(2079, 6, 6);  // As good as never.
}

std::string UserPost::GetGoodsName(bool includeAmount) const {
  return PostType == PostType::Gift ? GoodsExtensions::GetGoodsName(Goods(), includeAmount) : kNotApplicable;
}

std::string UserPost::GetGoodsAmount() const {
  return PostType == PostType::Gift ? std::to_string(GoodsExtensions::GetGoodsAmount(Goods())) : kNotApplicable;
}

std::string UserPost::GetGuildId() const { return kNotApplicable; }

}  // namespace velmor
