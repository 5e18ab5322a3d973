// An application to join a guild that admits by approval, as its box in the guild's panel and as the review in which
// a co-leader or the leader accepts or refuses it.
#pragma once

#include <optional>
#include <string>

#include "engine/canvas/controls/slider.h"
#include "model/digests.h"
#include "screens/social/guild_request_box.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

class GuildJoinRequestBox : public GuildRequestBox {
 public:
  VELMOR_COMPONENT(GuildJoinRequestBox, GuildRequestBox, Message, CheckButton)

  Ref<Label> Message;
  Ref<PlateButton> CheckButton;

  Task SetAsync(GuildRequestData request, TimeSpan timeSpanFromReceivedTime) override;

 private:
  void OnGuildJoinRequestCheckButtonClick();
  void OnGuildJoinReqeustCanNotExcessButtonClick();

  GuildJoinRequest _joinRequest;
};

struct GuildRequestConfirmDialogAccessor {
  Ref<Label> Message_Text, Profile_Name, Profile_Level, Profile_Exp_Text, Rating_Score, Rating_TierName;
  Ref<Slider> Profile_Exp;
  Ref<Image> Profile_Icon, Rating_TierIcon;
  VELMOR_ACCESSOR(GuildRequestConfirmDialogAccessor, Message_Text, Profile_Name, Profile_Level, Profile_Exp_Text,
                  Rating_Score, Rating_TierName, Profile_Exp, Profile_Icon, Rating_TierIcon)
};

// The review of an application: a summary of the applicant, what they wrote, and accept or refuse.
class GuildRequestConfirmDialog : public UiDialog {
 public:
  struct Argument {
    UserDigestData UserDigestData;
    std::optional<std::string> RequestMessage;
  };

  VELMOR_COMPONENT(GuildRequestConfirmDialog, UiDialog, Accessor, OnAcceptJoinRequestButtonClick,
                   OnCancleJoinRequestButtonClick, OnProfileButtonClick)

  GuildRequestConfirmDialogAccessor Accessor;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnAcceptJoinRequestButtonClick() { StartTask(ProcessAnswer(true)); }
  void OnCancleJoinRequestButtonClick() { StartTask(ProcessAnswer(false)); }
  void OnProfileButtonClick();
  Task ProcessAnswer(bool ok);

  UserDigestData _userDigestData;
};

}  // namespace velmor
