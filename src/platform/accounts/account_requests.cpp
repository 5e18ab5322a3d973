/*
 * Sends the account requests as coroutines and turns each answer into a plain value. Each one
 * sends through the channel, suspends until the call is finished and then looks at the result code
 * and the body. Failures come back as a code or an empty map, so callers have to inspect the
 * value. A platform account that already belongs to another game account gets special treatment,
 * because that answer carries a guest token.
 */
#include "platform/accounts/account_requests.h"

#include "core/text/strings.h"
#include "net/requests/request_channel.h"
#include "net/session/session.h"
#include "platform/accounts/social_platform_manager.h"
#include "protocol/messages/account.h"

namespace velmor::LoginTaskProcessor {
namespace {

// The token is what the device is about to log in with, so an answer without one is of no use.
template <class Body>
AccountLinkResult AlreadyBound(const Body* body) {
  // The empty result has the code `Fail`, so a caller that sees `AuthAlreadyBind` can count on a
  // token.
  if (!body || !HasText(body->LinkedGuestAuthToken)) return {};
  return {.Code = ResultCode::AuthAlreadyBind, .LinkedGuestAuthToken = *body->LinkedGuestAuthToken};
}

}  // namespace

ValueTask<AccountLinkResult> ProcessRegister(AuthType authType, std::string authToken) {
  // Offline, the current uid stands in for the one that the server would return.
  if (G::OfflineMode()) co_return AccountLinkResult{ResultCode::Ok, G::Uid()};
  const CallPtr call = G::ChannelSend(PqRegisterAuth{authType, std::move(authToken)});
  co_await call;
  const auto* body = call->As<PrRegisterAuth>();
  // Has to come before the general failure below, which would keep the code but lose the token.
  if (call->Reply.Code == ResultCode::AuthAlreadyBind) co_return AlreadyBound(body);
  if (!call->Succeeded()) co_return AccountLinkResult{call->Reply.Code};
  // Success without a body cannot name the uid, so it becomes `Fail`.
  co_return body ? AccountLinkResult{ResultCode::Ok, body->CurrentUid} : AccountLinkResult{};
}

ValueTask<ResultCode> ProcessUnregister(AuthType authType) {
  if (G::OfflineMode()) co_return ResultCode::Ok;
  const SPManager* manager = G::SocialPlatformManager().GetSpManagerByAuthType(authType);
  // Without a manager there is no access token to send, so this fails before any request is made.
  if (!manager) co_return ResultCode::Fail;
  const CallPtr call = G::ChannelSend(PqUnregisterAuth{authType, manager->AccessToken});
  co_await call;
  co_return call->Reply.Code;
}

ValueTask<AccountLinkResult> ProcessGetLinkedGuestAuthToken(AuthType authType, std::string authToken) {
  const CallPtr call = G::ChannelSend(PqGetLinkedGuestToken{authType, std::move(authToken)});
  co_await call;
  if (call->Reply.Code == ResultCode::AuthAlreadyBind) co_return AlreadyBound(call->As<PrGetLinkedGuestToken>());
  // Any other code is passed on with an empty token and a uid of 0, even `Ok`.
  co_return AccountLinkResult{call->Reply.Code};
}

ValueTask<OrderedMap<std::string, int>> ProcessGetUidsByAuthIds(AuthType authType, std::vector<std::string> authIds) {
  const CallPtr call = G::ChannelSend(PqGetUidsByAuthIds{authType, std::move(authIds)});
  co_await call;
  const auto* body = call->As<PrGetUidsByAuthIds>();
  // A failed request and one that matched nobody look the same to the caller.
  co_return call->Succeeded() && body ? body->AuthIdMap : OrderedMap<std::string, int>{};
}

}  // namespace velmor::LoginTaskProcessor
