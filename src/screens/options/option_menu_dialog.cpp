#include "screens/options/option_menu_dialog.h"

#include "core/locale/nls.h"
#include "model/player_state.h"
#include "model/rules/daily_rewards.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "screens/main/offline_refusal.h"
#include "screens/main/training.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

constexpr float kBadgeOffset = 40;

void ShowTutorialToast() { G::UiManager().ShowSimpleMessageBox(Nls::Str("튜토리얼에서는 사용할 수 없는 기능입니다.")); }

bool HasChangedUserName() { return HasFlag(G::Uc().User->Tutorial, UserTutorial::ChangeUserName); }

}  // namespace

void OptionMenuDialog::InitDialog() {
  for (const Ref<CustomButton>& entry : {Accessor.Achievement, Accessor.News, Accessor.Mailbox, Accessor.DailyReward}) {
    entry->InitBadge(kBadgeOffset, kBadgeOffset);
  }
}

void OptionMenuDialog::OnShow(const std::any&) {
  _isAllInGameTutorialCompleted = HasFinishedTraining();
  UpdateMenus();
}

void OptionMenuDialog::OnEnable() {
  RefreshBadge();
  BadgeContext& badges = G::BadgeContext();
  badges.OnRefreshBadgeOnAchievementButton.Add(this, &OptionMenuDialog::RefreshBadgeOnAchievement);
  badges.OnRefreshBadgeOnNewsButton.Add(this, &OptionMenuDialog::RefreshBadgeOnNews);
  badges.OnRefreshBadgeOnMailButton.Add(this, &OptionMenuDialog::RefreshBadgeOnMail);
}

void OptionMenuDialog::OnDisable() {
  BadgeContext& badges = G::BadgeContext();
  badges.OnRefreshBadgeOnAchievementButton.Remove(this);
  badges.OnRefreshBadgeOnNewsButton.Remove(this);
  badges.OnRefreshBadgeOnMailButton.Remove(this);
}

void OptionMenuDialog::UpdateMenus() {
  for (const Ref<CustomButton>& entry : {Accessor.Achievement, Accessor.News, Accessor.BattleLog}) {
    entry->SetButtonStatus(_isAllInGameTutorialCompleted);
  }
  // The mail and the rankings live on the server, so offline they look as shut as the home page's Social button.
  for (const Ref<CustomButton>& entry : {Accessor.Mailbox, Accessor.Ranking}) {
    entry->SetButtonStatus(_isAllInGameTutorialCompleted && !G::OfflineMode());
  }
  Accessor.DailyReward->SetButtonStatus(HasChangedUserName() && UserExtensions::FindDailyReward(G::Uc()));
  // Offline the player's data is their own to change; online the server lets only developers use these.
  Accessor.DevTool->SetActive(G::OfflineMode() || G::Uc().User->Permission > UserPermission::Administrator);
}

void OptionMenuDialog::RefreshBadge() {
  RefreshBadgeOnAchievement();
  RefreshBadgeOnNews();
  RefreshBadgeOnMail();
  RefreshBadgeDailyReward();
}

void OptionMenuDialog::RefreshBadgeOnAchievement() {
  Accessor.Achievement->RefreshBadge(HasFinishedTraining() ? G::BadgeContext().ClaimableAchievementCount() : 0);
}

void OptionMenuDialog::RefreshBadgeOnNews() {
  Accessor.News->RefreshBadge(HasFinishedTraining() ? G::BadgeContext().NewNewsCount() : 0);
}

void OptionMenuDialog::RefreshBadgeOnMail() {
  Accessor.Mailbox->RefreshBadge(HasFinishedTraining() ? G::BadgeContext().NewMailCount() : 0);
}

void OptionMenuDialog::RefreshBadgeDailyReward() {
  const auto reward = UserExtensions::FindDailyReward(G::Uc());
  Accessor.DailyReward->RefreshBadge(reward && !reward->Progress.Received ? 1 : 0);
}

void OptionMenuDialog::OnSettingClick() { Open("SettingDialog", false); }

void OptionMenuDialog::OnDailyRewardClick() {
  if (!HasChangedUserName()) return ShowTutorialToast();
  if (!UserExtensions::FindDailyReward(G::Uc())) {
    return G::UiManager().ShowSimpleMessageBox(Nls::Str("진행중인 이벤트가 없습니다."));
  }
  Open("DailyRewardDialog", true);
}

void OptionMenuDialog::OnDevToolClick() { Open("DevToolDialog", false); }

void OptionMenuDialog::OpenAfterTheTutorial(const std::string& dialogName, bool measureTimeOnPage) {
  if (!_isAllInGameTutorialCompleted) return ShowTutorialToast();
  Open(dialogName, measureTimeOnPage);
}

void OptionMenuDialog::OpenFromTheServer(const std::string& dialogName, bool measureTimeOnPage) {
  // In the tutorial its own words come first, as for the other entries.
  if (_isAllInGameTutorialCompleted && RefuseWhenOffline()) return;
  OpenAfterTheTutorial(dialogName, measureTimeOnPage);
}

void OptionMenuDialog::Open(const std::string& dialogName, bool measureTimeOnPage) {
  const UiDialogHandle dialog =
      G::UiManager().ShowModal(dialogName, {}, Constant::Sound::PopupNormal, measureTimeOnPage);
  if (dialog.Visible()) Hide();
}

}  // namespace velmor
