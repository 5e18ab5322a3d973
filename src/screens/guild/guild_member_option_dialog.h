// The small menu beside a member of a guild: their profile, and for those of a high enough grade promotion, demotion
// and expulsion. It offers only what the viewer's grade seems to allow; the server decides. It closes with
// `ResultCode::Ok` once a grade change is on its way.
#pragma once

#include <functional>
#include <vector>

#include "model/digests.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

class GuildMemberOptionDialog : public UiDialog {
 public:
  struct Argument {
    int Gid = 0;
    GuildMemberDigest MemberDigest;
    // Of the panel that lists the members: the menu hangs above the row when it would reach past its bottom.
    float DialogHeight = 0;
    // Of the tapped row, in the world.
    Vec3 SlotPosition{0};
    // After an expulsion has succeeded, and as soon as the leadership is handed over.
    std::function<void()> CompleteAction;
  };

  VELMOR_COMPONENT(GuildMemberOptionDialog, UiDialog, Buttons, OnProfileButtonClick, OnPromoteButtonClick,
                   OnDemoteButtonClick, OnKickButtonClick)

  // Profile, promote, demote and kick, in that order.
  std::vector<Ref<CustomButton>> Buttons;

  // For each button, a place or -1 to hide it.
  static std::vector<int> ChooseButtons(int gid, const GuildMemberDigest& member);

 private:
  Task ProcessPrepareShow(std::any param) override;
  // Stacks the shown buttons from the panel's top, one button's height apart, and fits the panel to them.
  void SetButtonOrder(const std::vector<int>& indexArr);
  void SetMemberGrade(int16_t grade);
  void PlaceBeside(Vec3 slotPosition, float dialogHeight);

  void OnProfileButtonClick();
  void OnPromoteButtonClick();
  void OnDemoteButtonClick();
  void OnKickButtonClick();

  int _guildId = 0;
  GuildMemberDigest _memberDigest;
  std::function<void()> _completeAction;
};

}  // namespace velmor
