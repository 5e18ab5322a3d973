// One guild as anybody may see it: its emblem, name, description, settings, rating and its members by rating. A player
// without a guild joins or applies from here, a member leaves (the leader dissolves the guild), and a tap on a member
// opens what may be done to them. It does not follow later changes: whoever opened it opens it again.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "screens/guild/guild_rows.h"
#include "ui/dialogs/arguments/guild.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

struct GuildDetailDialogAccessor {
  Ref<Node> GuildName, Desc, Info, MemberSlots;
  Ref<Image> GuildName_Icon, Info_Flag;
  Ref<Label> GuildName_Name, GuildName_MemberCount, JoinButton_Text, LeaveButton_Text, Desc_Text;
  Ref<Label> Info_Leader, Info_JoinType, Info_LimitTier, Info_Rating, Info_WeeklyDonation;
  Ref<CustomButton> JoinButton, LeaveButton, ChangeIconButton;
  Ref<ScrollView> GuildMember;
  VELMOR_ACCESSOR(GuildDetailDialogAccessor, GuildName, Desc, Info, MemberSlots, GuildName_Icon, Info_Flag,
                  GuildName_Name, GuildName_MemberCount, JoinButton_Text, LeaveButton_Text, Desc_Text, Info_Leader,
                  Info_JoinType, Info_LimitTier, Info_Rating, Info_WeeklyDonation, JoinButton, LeaveButton,
                  ChangeIconButton, GuildMember)
};

class GuildDetailDialog : public UiDialog {
 public:
  using Argument = GuildDetailDialogArgument;

  VELMOR_COMPONENT(GuildDetailDialog, UiDialog, Accessor, OnJoinButtonClicked, OnLeaveButtonClicked,
                   OnChangeIconButtonClicked)

  GuildDetailDialogAccessor Accessor;

  // The members as shown, highest rating first.
  static std::vector<UserDigestData> OrderByRating(std::vector<UserDigestData> members);

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnHide() override;

  void InitLeaveButton();
  void InitJoinButton();
  AsyncGroupHandle InitGuildInfo();
  AsyncGroupHandle InitGuildState();
  AsyncGroupHandle BuildGuildMemberSlots(const std::vector<UserDigestData>& userDigests);
  void SetActiveGuildInfo(bool active);

  void OnSlotClick(int index);
  void ScrollIntoView(int index);
  void ShowMemberOptionDialog(int index);
  void OnJoinButtonClicked();
  void OnLeaveButtonClicked();
  void OnChangeIconButtonClicked();
  Task ProcessLeave();

  GuildDigestData _guildDigestData;
  std::vector<GuildMemberDigest> _guildMembers;
  std::vector<Ref<GuildMemberSlot>> _guildMemberSlots;
  int _currentIndex = -1;
  bool _isLeader = false;
  Tween _scrollTween;
};

struct GuildRequestJoinDialogAccessor {
  Ref<Label> GuildName;
  Ref<InputField> InputField;
  VELMOR_ACCESSOR(GuildRequestJoinDialogAccessor, GuildName, InputField)
};

// Asks to join a guild that admits by approval, with a few words to its leaders. It closes with `ResultCode::Ok` once
// the request is on its way, or refused as a repeat.
class GuildRequestJoinDialog : public UiDialog {
 public:
  struct Argument {
    GuildDigestData GuildDigestData;
  };

  VELMOR_COMPONENT(GuildRequestJoinDialog, UiDialog, Accessor, OnRequestButtonClick)

  GuildRequestJoinDialogAccessor Accessor;

 private:
  void OnShow(const std::any& param) override;
  void OnRequestButtonClick();

  GuildDigestData _guild;
};

}  // namespace velmor
