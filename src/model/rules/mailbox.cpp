/*
 * Numbers an incoming post, completes its times and stores it, unless the mailbox has no room for
 * it.
 */
#include "model/rules/mailbox.h"

#include "data/rules/game_rule.h"

namespace velmor::UserExtensions {

GainedPost GainPost(TrackableUserContext& uc, UserPost post) {
  const int id = uc.User->LastPostId + 1;
  uc.User.Set(&UserData::LastPostId, id);
  if (post.SenderUid != 0 && uc.Posts.Count() >= GameRule::Data().PostBoxSizePerUser) return {id, false};
  if (post.SentTime == DateTime::MinValue()) post.SentTime = Clock::ServiceNow();
  // Needs SentTime to be filled in already, as the expiry is worked out from it.
  if (post.ExpireTime == DateTime::MinValue()) post.ExpireTime = post.GetExpireDateByGameRule(post.SentTime);
  uc.Posts.Add(id, std::move(post));
  return {id, true};
}

}  // namespace velmor::UserExtensions
