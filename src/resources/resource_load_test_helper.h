// A developer's measure of how long the resources of every unit and every spell card take to load: for a unit its body,
// then what each kind of its skills needs, the bodies and effects of the units that they summon included; for a spell
// what its skill needs. Each run writes one table of figures in seconds, "LoadUnitLog_<start>.csv" or
// "LoadSpellLog_<start>.csv", to the folder that it is given. The game runs both once the player is signed in when it
// is started with `--log-load-times`, and nothing starts them otherwise.
//
// Everything goes through the pre-loader's ordinary caches and stays there, as in a battle, so a resource that several
// rows need shows its cost in the first of them only. Texts are switched to English first, so that names read the same
// on every machine.
#pragma once

#include <filesystem>
#include <memory>

#include "core/tasks/task.h"

namespace velmor {

struct SkillDescription;

namespace ResourceLoadTestHelper {

// Where the game writes the logs, beside wherever it was started.
inline const std::filesystem::path kLogFolder = "LoadTime";

// A unit whose body is missing ends the run; a missing effect or summoned body is logged and counted as loaded.
Task ProcessLogLoadUnitTime(std::filesystem::path folder);
Task ProcessLogLoadSpellTime(std::filesystem::path folder);

// What all of a unit's skills need: spawn, active, each passive, then each default. A summoned unit's skills are
// followed too, but never back into a unit whose skills are being walked.
Task ProcessPreloadUnitDependencyResources(int unitId);
Task ProcessPreloadUnitSpawnSkillResources(int unitId);
Task ProcessPreloadUnitActiveSkillResources(int unitId);
Task ProcessPreloadUnitPassiveSkillResources(int unitId);
Task ProcessPreloadUnitDefaultSkillResources(int unitId);
// What one skill needs, and what the units that it summons need.
Task PreloadDependencyResources(std::shared_ptr<const SkillDescription> skillDescription);
// The objects that every battle shows, one after another.
Task ProcessExtraObjectResources();

}  // namespace ResourceLoadTestHelper
}  // namespace velmor
