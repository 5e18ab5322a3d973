// Tells the player that battles are played in a new way. The main menu shows it once a run, and never again once the
// player has closed it with "do not show again" ticked, as it comes: a player who unticks it sees it at the next start.
#pragma once

#include <string_view>

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Label;
class Toggle;

class ImportantNoticeDialog : public UiDialog {
 public:
  // 1 once the player asked not to see it again.
  static constexpr std::string_view kNoticeKey = "imp_notice_180622";

  VELMOR_COMPONENT(ImportantNoticeDialog, UiDialog, SubTitle, TextStories, Toggle)

  Ref<Label> SubTitle, TextStories;
  Ref<velmor::Toggle> Toggle;

  // Whether it has been seen in this run, or is not to be shown at all.
  static bool DoNotShowNotice();
  static void SetDoNotShowNotice(bool doNotShow);

 private:
  void OnShow(const std::any& param) override;
  void OnHide() override;
  void Init();
};

}  // namespace velmor
