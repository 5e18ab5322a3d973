// The steps between the title and the first screen. Each has told the player by the time it fails, and says what the
// login scene is to do next.
#pragma once

#include <string>

#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

class LoadingBar;

namespace StartUp {

enum class Outcome { Done, LogInAgain, PrepareAgain, Quit };
using Step = ValueTask<Outcome>;

// The events that tell of a start, and on a device's first one where the player came from.
Task ProcessInstallAnalytics();

// Downloads that profile's configuration, for as long as the player wants to go on trying, and checks our version.
Step ProcessLoadGameServerConfig(std::string serverName, Ref<LoadingBar> loadingBar);
// Brings the bundles up to date, and loads the rules, the tables and the common sounds.
Step ProcessPrepareContent(bool isOffline, Ref<LoadingBar> loadingBar);

// Either leaves a player signed in.
Step ProcessStartOffline(Ref<LoadingBar> loadingBar);
Step ProcessLogin(Ref<LoadingBar> loadingBar);

// Prepares the first lesson, locally or on the server, and loads its scene.
Step ProcessStartFirstTutorialBattle();

// Says that the session has ended, if it has, or else that the start has failed.
Step ProcessExplainFailure();
Step ProcessExplainDamagedContent();

}  // namespace StartUp
}  // namespace velmor
