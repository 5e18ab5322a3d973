// The queue of announcements on the main menu. Each flag is cleared before its dialog opens, so that two queues running
// side by side never show a thing twice.
#include "engine/scene/engine.h"
#include "engine/system/device.h"
#include "model/rules/daily_rewards.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor::UiDialogHelper {
namespace {

namespace Sound = Constant::Sound;

// Reaching the first level or tier is nothing to celebrate.
constexpr int kFirstCelebratedLevel = 2;

bool IsDailyRewardWaiting() {
  const auto reward = UserExtensions::FindDailyReward(G::Uc());
  // Until this tutorial flag is set, a waiting reward is not announced.
  return reward && !reward->Progress.Received && HasFlag(G::Uc().User->Tutorial, UserTutorial::ChangeUserName);
}

void AnnounceMaintenance(const std::string& message, const std::string& link) {
  // Clears the modals first, so that the notice does not have to share the screen with them.
  G::UiManager().HideAllModals();
  G::UiManager()
      .ShowMessageBox(MessageCaption::Notice, message, link.empty() ? QuestionType::Ok : QuestionType::OkMore)
      .Hidden([link](const UiDialogHandle& box) {
        if (box.Result<QuestionResult>() == QuestionResult::More) G::Device().OpenLink(link);
        // Runs however the box was closed, so the back key leads to the restart as well.
        LogOutAndRestart();
      });
}

Task ProcessShowDialogs() {
  UiManager& ui = G::UiManager();
  MainContext& waiting = G::MainContext();
  // A chest result is shown alone: the return leaves the other flags set, and a later run
  // announces them.
  if (auto chest = std::exchange(waiting.ChestOpenResult, std::nullopt)) {
    co_await ui.ShowModal("OpenChestDialog", OpenChestDialogArgument{std::move(*chest)}, Sound::PopupNormal);
    co_return;
  }
  // The level is tested before the flag is taken, so at tier 1 the flag stays as it was; from tier
  // 2 on it is cleared and the dialog opens. `LevelUp` below works alike.
  if (G::Uc().User->TierLevel >= kFirstCelebratedLevel && std::exchange(waiting.TierLevelUp, false)) {
    co_await ui.ShowModal("TierLevelUpDialog", TierLevelUpDialogArgument{G::Uc().User->TierLevel}, Sound::ArenaUp);
    co_await ui.ShowPopup("TierInfoDialog");
  }
  if (G::Uc().User->Level >= kFirstCelebratedLevel && std::exchange(waiting.LevelUp, false)) {
    co_await ui.ShowModal("LevelUpDialog", LevelUpDialogArgument{G::Uc().User->Level}, Sound::PopupLevelUp);
  }
  // The order matters: the once-only flag is not used up while no reward is waiting.
  if (IsDailyRewardWaiting() && !std::exchange(waiting.DailyRewardDialogShownOnce, true)) {
    co_await ui.ShowPopup("DailyRewardDialog");
  }
  // An id of 0 means that no summoner was gained.
  if (const int summonerId = std::exchange(waiting.GainedSummonerId, 0); summonerId > 0) {
    co_await ui.ShowModal("NewSummonerDialog", NewSummonerDialogArgument{summonerId}, Sound::SceneChangeIn);
  }
  // Comes last, because this notice ends in a restart and would cut off whatever followed.
  if (std::exchange(waiting.IsMaintenanceProgress, false)) {
    AnnounceMaintenance(waiting.MaintenanceMessage, waiting.MaintenanceDetailLinkUrl);
  }
}

}  // namespace

// Returns without waiting for the queue, which goes on as a task of the app.
void ShowMainSceneDialogs() { G::AppTasks().Start(ProcessShowDialogs()); }

}  // namespace velmor::UiDialogHelper
