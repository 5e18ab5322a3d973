// The menu of the secondary screens, behind the top bar's option button. What the tutorial has not opened yet, or what
// needs the server while offline, looks dimmed and says so when touched; four entries carry a count of what is waiting
// there.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class BadgeUiAccessor;
class CustomButton;

struct OptionMenuDialogAccessor {
  Ref<CustomButton> Setting, Achievement, News, Mailbox, BattleLog, Ranking, DailyReward, DevTool;
  // Where the counts sit.
  Ref<Node> Achievement_Icon, News_Icon, Mailbox_Icon, DailyReward_Icon;
  VELMOR_ACCESSOR(OptionMenuDialogAccessor, Setting, Achievement, News, Mailbox, BattleLog, Ranking, DailyReward,
                  DevTool, Achievement_Icon, News_Icon, Mailbox_Icon, DailyReward_Icon)
};

class OptionMenuDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(OptionMenuDialog, UiDialog, Accessor, OnSettingClick, OnAcheivementClick, OnNewsClick,
                   OnMailboxClick, OnBattleLogClick, OnRankingClick, OnDailyRewardClick, OnDevToolClick)

  OptionMenuDialogAccessor Accessor;

 private:
  void InitDialog() override;
  void OnShow(const std::any& param) override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateMenus();
  // A dimmed entry still takes its touch, to say why it is not open yet.
  static void EnableMenu(CustomButton& menu);
  static void DisableMenu(CustomButton& menu);
  static void SetMenuEnabled(CustomButton& menu, bool enable) { enable ? EnableMenu(menu) : DisableMenu(menu); }
  void RefreshBadge();
  void RefreshBadgeOnAchievement();
  void RefreshBadgeOnNews();
  void RefreshBadgeOnMail();
  void RefreshBadgeDailyReward();

  void OnSettingClick();
  void OnAcheivementClick() { OpenAfterTheTutorial("AchievementDialog", true); }
  void OnNewsClick() { OpenAfterTheTutorial("NewsDialog", true); }
  void OnMailboxClick() { OpenFromTheServer("MailboxDialog", false); }
  void OnBattleLogClick() { OpenAfterTheTutorial("BattleLogDialog", true); }
  void OnRankingClick() { OpenFromTheServer("RankingDialog", true); }
  void OnDailyRewardClick();
  void OnDevToolClick();

  void OpenAfterTheTutorial(const std::string& dialogName, bool measureTimeOnPage);
  // After the tutorial, offline says that it needs the server instead.
  void OpenFromTheServer(const std::string& dialogName, bool measureTimeOnPage);
  // Closes the menu once the dialog has been accepted.
  void Open(const std::string& dialogName, bool measureTimeOnPage);

  // As it was when the menu was shown.
  bool _isAllInGameTutorialCompleted = false;
  Ref<BadgeUiAccessor> _achievementBadge, _newsBadge, _mailBadge, _dailyReward;
};

}  // namespace velmor
