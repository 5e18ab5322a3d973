/*
 * Keeps two things in step with the player's progress: how the menu entries look, set on each
 * showing, and their badge counts, refreshed on enabling and by badge events. Clicks pass through
 * up to three gates, from OpenFromTheServer to OpenAfterTheTutorial to Open, and the first that
 * refuses shows a message and ends there. The tutorial state is read once in OnShow and shared by
 * the look of the entries and the click gates.
 */
#include "screens/options/option_menu_dialog.h"

#include "core/locale/nls.h"
#include "engine/canvas/canvas.h"
#include "model/player_state.h"
#include "model/rules/daily_rewards.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "screens/main/offline_refusal.h"
#include "screens/main/training.h"
#include "ui/badges/badge_context.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

// From the middle of the entry's icon.
constexpr Vec2 kBadgePosition{20, 20};
constexpr float kDisabledMenuAlpha = 0.5f;

void ShowTutorialToast() { G::UiManager().ShowSimpleMessageBox(Nls::Str("튜토리얼에서는 사용할 수 없는 기능입니다.")); }

bool HasChangedUserName() { return HasFlag(G::Uc().User->Tutorial, UserTutorial::ChangeUserName); }

}  // namespace

void OptionMenuDialog::InitDialog() {
  _achievementBadge = &BadgeUiAccessor::Instantiate(*Accessor.Achievement_Icon, kBadgePosition);
  _newsBadge = &BadgeUiAccessor::Instantiate(*Accessor.News_Icon, kBadgePosition);
  _mailBadge = &BadgeUiAccessor::Instantiate(*Accessor.Mailbox_Icon, kBadgePosition);
  _dailyReward = &BadgeUiAccessor::Instantiate(*Accessor.DailyReward_Icon, kBadgePosition);
}

void OptionMenuDialog::OnShow(const std::any&) {
  // Must precede UpdateMenus, which reads the stored flag.
  _isAllInGameTutorialCompleted = HasFinishedTraining();
  UpdateMenus();
}

void OptionMenuDialog::OnEnable() {
  // Counts may have changed while nothing was subscribed, so they are all read afresh here. The
  // daily reward has no event below, which makes this its one refresh.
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
    SetMenuEnabled(*entry, _isAllInGameTutorialCompleted);
  }
  // The mail and the rankings live on the server, so offline they look as shut as the home page's Social button.
  for (const Ref<CustomButton>& entry : {Accessor.Mailbox, Accessor.Ranking}) {
    SetMenuEnabled(*entry, _isAllInGameTutorialCompleted && !G::OfflineMode());
  }
  // This entry follows its own rule: it opens with the name change and not with the end of the
  // tutorial battles, and it needs a reward event to be running.
  SetMenuEnabled(*Accessor.DailyReward, HasChangedUserName() && UserExtensions::FindDailyReward(G::Uc()));
  // Offline the player's data is their own to change; online the server lets only developers use these.
  Accessor.DevTool->SetActive(G::OfflineMode() || G::Uc().User->Permission > UserPermission::Administrator);
}

void OptionMenuDialog::EnableMenu(CustomButton& menu) {
  // The dimming lives entirely in the added group, so removing that restores the entry. An entry
  // that was not dimmed has no group and is left alone.
  if (auto* group = menu.GetComponent<CanvasGroup>()) group->Remove();
}

void OptionMenuDialog::DisableMenu(CustomButton& menu) {
  // Reuses a group from an earlier showing, so dimming twice does not stack a second one.
  auto& group = menu.GetNode().GetOrAddComponent<CanvasGroup>();
  group.Alpha = kDisabledMenuAlpha;
  group.BlocksPointer = true;
}

void OptionMenuDialog::RefreshBadge() {
  RefreshBadgeOnAchievement();
  RefreshBadgeOnNews();
  RefreshBadgeOnMail();
  RefreshBadgeDailyReward();
}

void OptionMenuDialog::RefreshBadgeOnAchievement() {
  // Asks for the training state directly, not through the flag from OnShow, so a refresh does not
  // depend on OnShow having run. Before the training is finished the count is 0, whatever is
  // waiting.
  _achievementBadge->ShowCounts(HasFinishedTraining() ? G::BadgeContext().ClaimableAchievementCount() : 0);
}

void OptionMenuDialog::RefreshBadgeOnNews() {
  _newsBadge->ShowCounts(HasFinishedTraining() ? G::BadgeContext().NewNewsCount() : 0);
}

void OptionMenuDialog::RefreshBadgeOnMail() {
  _mailBadge->ShowCounts(HasFinishedTraining() ? G::BadgeContext().NewMailCount() : 0);
}

void OptionMenuDialog::RefreshBadgeDailyReward() {
  const auto reward = UserExtensions::FindDailyReward(G::Uc());
  // A flag more than a count: 1 while a reward exists and has not been received, otherwise 0.
  _dailyReward->ShowCounts(reward && !reward->Progress.Received ? 1 : 0);
}

void OptionMenuDialog::OnSettingClick() { Open("SettingDialog", false); }

void OptionMenuDialog::OnDailyRewardClick() {
  // Tests the same two conditions that dim the entry, but one at a time, so that each gets its own
  // message.
  if (!HasChangedUserName()) return ShowTutorialToast();
  if (!UserExtensions::FindDailyReward(G::Uc())) {
    return G::UiManager().ShowSimpleMessageBox(Nls::Str("진행중인 이벤트가 없습니다."));
  }
  Open("DailyRewardDialog", true);
}

void OptionMenuDialog::OnDevToolClick() { Open("DevToolDialog", false); }

void OptionMenuDialog::OpenAfterTheTutorial(const std::string& dialogName, bool measureTimeOnPage) {
  // Uses the state from when the menu was shown, so that the answer to a touch agrees with how the
  // entry looks.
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
  // If the dialog did not come up, the menu stays open, and the player is not left with neither.
  if (dialog.Visible()) Hide();
}

}  // namespace velmor
