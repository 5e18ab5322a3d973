#include "protocol/messages/posts.h"

namespace velmor {

VELMOR_FIELDS(PqReloadPostData);
VELMOR_FIELDS(PcNoticePostReceived, SenderUid, SenderUserName, PostType);
VELMOR_FIELDS(PqSendPost, ToUid, UserPost);
VELMOR_FIELDS(PqSendPostToAllMembers, UserPost);
VELMOR_FIELDS(PrTakePost, Rewards, GrindedRewards, ChestOpenResults);
VELMOR_FIELDS(PqTakePost, PostIds, Accept);

}  // namespace velmor
