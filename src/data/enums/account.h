#pragma once

#include <cstdint>
#include <string_view>

#include "core/records/enum_table.h"

// How a player signs in, and from which store and system. The client reports all three at login.
namespace velmor {

VELMOR_ENUM(AuthType, uint8_t, None = 0, Bot = 2, Guest = 4, Google = 5, Facebook = 7, GameCenter = 8);

VELMOR_ENUM(MarketType, uint8_t, None = 0, AppleStore = 11, GoogleStore = 12, OllelStore = 14, OZStore = 15,
            SamsungStore = 16, AppFree = 17, NStore = 18, Facebook = 19);

VELMOR_ENUM(OsType, uint8_t, IOS = 1, Android = 2, Tizen = 3, Windows = 4);

// The two-letter code of an account's platform; empty for what is no platform.
constexpr std::string_view ToPlatformCode(AuthType type) {
  switch (type) {
    case AuthType::Guest:
      return "ZZ";
    case AuthType::Google:
      return "GP";
    case AuthType::Facebook:
      return "FB";
    case AuthType::GameCenter:
      return "GC";
    default:
      return "";
  }
}

}  // namespace velmor
