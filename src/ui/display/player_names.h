// Other players by name, for the lists that show them.
#pragma once

#include <string>

namespace velmor {

// From the digest cache; a player whose digest could not be had is "unknown" in the player's language.
std::string PlayerNameOf(int uid);

}  // namespace velmor
