#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message_base.h"

// The guild chat.
namespace velmor {

VELMOR_ENUM(ChatMessageType, uint8_t, None, Notice, Admin, User, Tip, GuildNormal = 101, GuildJoinComFirm, GuildJoin,
            GuildLeave, GuildLeaderChange, GuildKick, GuildJoinRequest, GuildDonation, GuildFriendlyBattle,
            GuildPromoteGrade, GuildDemoteGrade, GuildJoinReject, GuildFriendlyBattleDraw, GuildSharedReplay);

struct ChatMessageInfo {
  ChatMessageType Type{};
  // The sender, or the player whom a notice is about.
  int Uid = 0;
  std::optional<std::string> Name;
  // The text, or the notice's argument.
  std::optional<std::string> Message;
  // Ticks on the service clock.
  int64_t ReceivedTime = 0;
  std::vector<std::string> Countries;
  VELMOR_RECORD(ChatMessageInfo);
};

struct PrJoinChatChannel {
  std::vector<ChatMessageInfo> MessageInfos;
  VELMOR_MESSAGE(PrJoinChatChannel);
};

struct PqJoinChatChannel {
  using Reply = PrJoinChatChannel;
  VELMOR_MESSAGE(PqJoinChatChannel);
};

struct PqSendChatMessage {
  ChatMessageType Type{};
  std::optional<std::string> Message;
  VELMOR_MESSAGE(PqSendChatMessage);
};

struct PcChatMessageReceived {
  std::optional<ChatMessageInfo> MessageInfo;
  VELMOR_MESSAGE(PcChatMessageReceived);
};

}  // namespace velmor
