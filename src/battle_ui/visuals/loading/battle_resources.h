// Works out which pooled objects a battle needs, and how many of each at once.
#pragma once

#include <span>
#include <vector>

#include "resources/resource_category.h"

namespace velmor {

// What every battle needs, whoever fights it.
std::vector<ResourceInfo> GetExtraResourceInfos(bool isReplay = false);

// The bodies and effects of these units and spells and of all that they spawn, then the extras. Each is listed once.
std::vector<ResourceInfo> GetBattleResourceInfos(std::span<const int> unitIds, std::span<const int> spellCardIds,
                                                 bool isReplay = false);

}  // namespace velmor
