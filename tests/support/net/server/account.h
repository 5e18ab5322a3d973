#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums/server_data.h"
#include "model/user/user_context.h"
#include "support/net/server/link.h"

namespace velmor::server {

// A player as the server keeps them. Whatever changes `Uc` reaches their client as a change set: with the reply when
// their own request did it, and otherwise as a push.
struct Account {
  int Uid = 0;
  std::string AuthToken;
  TrackableUserContext Uc;
  // What the login hands over.
  std::optional<Bytes> GuildContext;

  // 0 while they are logged out.
  int64_t SessionToken = 0;
  Ref<server::Link> Link;
  // For a request that comes again after a reconnection.
  std::optional<Packet> LastReply;
  std::vector<AnyMessage> MissedPushes;

  bool IsConnected() const { return Link && Link->IsOpen(); }

  // Kept while the session has no connection, and dropped when there is no session.
  void Push(AnyMessage message);
  // Gives the recorded changes as a `PcUserContextChange` and forgets them. No message when there are none.
  AnyMessage TakeChanges(ResourceAnalyticsType analyticsType);
  void PushChanges(ResourceAnalyticsType analyticsType = {});
};

}  // namespace velmor::server
