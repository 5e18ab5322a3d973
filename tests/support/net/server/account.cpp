/*
 * Sends an account's messages over its open link, or queues them while only the session is left,
 * and turns the changes tracked on `Uc` into one message.
 */
#include "support/net/server/account.h"

#include "core/records/protobuf.h"
#include "protocol/messages/user.h"

namespace velmor::server {

void Account::Push(AnyMessage message) {
  if (IsConnected()) {
    Link->Send({.Message = std::move(message)});
  } else if (SessionToken != 0) {
    MissedPushes.push_back(std::move(message));
  }
}

AnyMessage Account::TakeChanges(ResourceAnalyticsType analyticsType) {
  if (!Uc.Changed()) return {};
  PcUserContextChange change{Protobuf::Serialize(*Uc.Tracker()), analyticsType};
  // Forgotten here so that the next change set does not carry these changes again.
  Uc.Tracker()->Clear();
  return change;
}

void Account::PushChanges(ResourceAnalyticsType analyticsType) {
  if (const AnyMessage changes = TakeChanges(analyticsType)) Push(changes);
}

}  // namespace velmor::server
