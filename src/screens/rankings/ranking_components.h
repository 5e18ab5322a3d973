#pragma once

namespace velmor {

class ComponentRegistry;

// The rankings of players and guilds, and their rows.
void RegisterRankingComponents(ComponentRegistry& registry);

}  // namespace velmor
