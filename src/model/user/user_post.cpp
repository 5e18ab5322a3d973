#include "model/user/user_post.h"

namespace velmor {

VELMOR_FIELDS(UserPost, SenderUid, PostType, Message, SentTime, ExpireTime, GoodsType, Value, ValueExtra);

}  // namespace velmor
