// The words and small records of signing in. The game and its server name an account by `AuthType`; the managers that
// wrap each platform go by `ServicePlatformKind`, and the two maps here translate between them.
#pragma once

#include <functional>
#include <string>

#include "data/enums/account.h"

namespace velmor {

VELMOR_ENUM(ServicePlatformKind, int, NONE, Facebook, GooglePlay, GameCenter, Twitter, Instagram, MockServicePlatform,
            INVALID);
VELMOR_ENUM(ConnectionState, int, None, Connected, Disconnected, NotSupported);

// How a screen learns to redraw its link button. It may be empty, and outlives the screen: use `WeakCallback`.
using ConnectionStateCallback = std::function<void(ServicePlatformKind, ConnectionState)>;

struct AuthenticationResult {
  bool IsSucceeded = false;
  velmor::AuthType AuthType{};
  // For the game server. Never log it.
  std::string AuthToken;
  // Why the attempt failed, for the log and for analytics.
  std::string Error;
};

// A friend on Facebook who also plays.
struct AuthFriendInfo {
  std::string Name;
  std::string PhotoUrl;
  int Uid = 0;
};

constexpr AuthType ToAuthType(ServicePlatformKind kind) {
  switch (kind) {
    case ServicePlatformKind::Facebook:
      return AuthType::Facebook;
    case ServicePlatformKind::GooglePlay:
      return AuthType::Google;
    case ServicePlatformKind::GameCenter:
      return AuthType::GameCenter;
    default:
      return AuthType::None;
  }
}

constexpr ServicePlatformKind ToServicePlatformKind(AuthType type) {
  using enum ServicePlatformKind;
  for (const ServicePlatformKind kind : {Facebook, GooglePlay, GameCenter}) {
    if (ToAuthType(kind) == type) return kind;
  }
  return NONE;
}

}  // namespace velmor
