// What the social screens say of another player, from the digests that they have made sure of.
#pragma once

#include <optional>
#include <string>

#include "model/digests.h"

namespace velmor {

class Label;

// A player is on when they logged in after they last logged out.
inline bool IsOnline(const UserDigestData& digest) { return digest.LastLoginTime > digest.LastLogoutTime; }

// Their name from the cache, or the word for somebody unknown when it could not be fetched.
std::string CachedName(int uid);

// What a player wrote, for a label that would otherwise read colour tags in it. An absent text shows as nothing.
void ShowPlayerText(Label& label, std::optional<std::string> text);

}  // namespace velmor
