/*
 * Lists the members of the chat messages for the record system; `PqJoinChatChannel` has none, so
 * its list is empty.
 */
#include "protocol/messages/chat.h"

namespace velmor {

VELMOR_FIELDS(ChatMessageInfo, Type, Uid, Name, Message, ReceivedTime, Countries);
VELMOR_FIELDS(PrJoinChatChannel, MessageInfos);
VELMOR_FIELDS(PqJoinChatChannel);
VELMOR_FIELDS(PqSendChatMessage, Type, Message);
VELMOR_FIELDS(PcChatMessageReceived, MessageInfo);

}  // namespace velmor
