/*
 * Signs in a user without a server, and sends later edits through the offline helper.
 */
#include "support/net/offline_player.h"

#include "net/offline/local_rules.h"

namespace velmor {

OfflinePlayer::OfflinePlayer(std::string name) {
  // Offline mode is set before the user is created, so that the setup already runs under it.
  G::Session().OfflineMode = true;
  OfflineHelper::InitUserInfo(std::move(name));
}

void OfflinePlayer::Change(const std::function<void(TrackableUserContext&)>& edit) {
  OfflineHelper::ChangeUser("The test's change", edit);
}

void OfflinePlayer::SkipTutorial() {
  Change([](TrackableUserContext& uc) { LocalRules::ProgressTutorial(uc, UserTutorial::TutorialAll); });
}

}  // namespace velmor
