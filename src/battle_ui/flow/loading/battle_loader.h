// The steps of loading the battle of `G::GameContext()`. Each reports how far it is to the loading dialog.
#pragma once

#include <string>

#include "battle/simulation/map/map_description.h"
#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

class Node;

namespace BattleLoader {

Task ProcessLoadSound();
// Fills the pools and puts the scenery under `mapObjects`. A context without a map gets one at random.
Task ProcessLoadResources(Ref<Node> mapObjects);

// The name may come from the server or from a replay. Throws when there is no such map.
MapDescription LoadMapDescription(const std::string& mapName);

void ReportProgress(float progress);

}  // namespace BattleLoader
}  // namespace velmor
