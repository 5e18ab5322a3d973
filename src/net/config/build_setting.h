// What kind of client this is. The target decides which server profile it uses and which developer aids it shows; the
// launcher installs it from the command line, and without that it is a public client.
#pragma once

#include <filesystem>
#include <string>

#include "core/service.h"
#include "data/enums/account.h"

namespace velmor {

namespace BuildSetting {

inline constexpr char kPublicTarget[] = "Public";
inline constexpr char kAlphaTarget[] = "Alpha";
inline constexpr char kQaTarget[] = "Qa";
// The profile of the game that needs no server.
inline constexpr char kOfflineServerName[] = "Offline";

struct State {
  // Any name but the three above is a developer's. The login turns "Public" into "Qa" when the server says so.
  std::string Target = kPublicTarget;
  // No server was named.
  bool Offline = false;
  std::filesystem::path DataFolder;
};

inline State& Current() { return Installed<State>::GetOrDefault(); }

inline std::string& Target() { return Current().Target; }
inline bool IsPublicTarget() { return Target() == kPublicTarget; }
inline bool IsAlphaTarget() { return Target() == kAlphaTarget; }
inline bool IsQaTarget() { return Target() == kQaTarget; }
inline bool IsDevTarget() { return !IsPublicTarget() && !IsAlphaTarget() && !IsQaTarget(); }
inline std::string ServerName() { return Current().Offline ? kOfflineServerName : Target(); }

}  // namespace BuildSetting

namespace CommonConst {

// The protocol has no other value for a desktop.
inline constexpr velmor::OsType OsType = velmor::OsType::Windows;
inline constexpr velmor::MarketType MarketType = velmor::MarketType::GoogleStore;

// Where the player's files are kept.
inline const std::filesystem::path& UserDataBasePath() { return BuildSetting::Current().DataFolder; }
// "20.18.23"
std::string VersionString();

}  // namespace CommonConst
}  // namespace velmor
