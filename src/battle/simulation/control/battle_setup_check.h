#pragma once

#include <stdexcept>

namespace velmor {

struct GameContext;
struct MapDescription;

class InvalidBattleSetup : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Team data comes from the server or from a replay file, and may not fit this client's tables or the map. Throws
// `InvalidBattleSetup`, naming the first thing that would fail once the battle is under way.
void CheckBattleSetup(const GameContext& context, const MapDescription& map);

}  // namespace velmor
