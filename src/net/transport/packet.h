// The unit of everything exchanged with the game server, and the part of it that answers a request.
#pragma once

#include <vector>

#include "data/enums/result_code.h"
#include "protocol/any_message.h"

namespace velmor {

enum class PacketType { Simple, Request, Reply };

struct Packet {
  PacketType Type = PacketType::Simple;
  // Not carried by a simple packet.
  int RequestId = 0;
  // Carried by a reply alone.
  int ReplyCode = 0;
  AnyMessage Message;
  // The change sets that go with a reply, or the room message in an envelope.
  std::vector<AnyMessage> AdditionalMessages;
};

struct Reply {
  // May be a number that this client has no name for.
  ResultCode Code = ResultCode::Ok;
  AnyMessage Message;
  std::vector<AnyMessage> AdditionalMessages;
};

}  // namespace velmor
