// What the event bus hears of the server's pushes, apart from the changes of the user and the guild (model/events) and
// the battle rooms (net/room).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/messages/chat.h"

namespace velmor {

struct NoticePostReceivedEvent {};
struct NoticePatchAssetBundleEvent {};

struct UserNameChangeEvent {
  int Uid = 0;
  std::optional<std::string> Name;
};

struct GuildJoinEvent {};
struct GuildLeaveEvent {};
struct JoinGuildFriendlyBattleEvent {};

// `G::ChatContext()` already holds what these two announce.
struct ChatChannelJoinedEvent {};
struct ChatMessageReceivedEvent {
  ChatMessageInfo MessageInfo;
};

struct PersonalMatchReceivedEvent {
  int ServiceId = 0;
  int SenderUid = 0;
  int64_t RoomToken = 0;
};
struct PersonalMatchRefusedEvent {};

}  // namespace velmor
