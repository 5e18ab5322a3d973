// The boxes of the guild's list of what members and applicants ask for: to join, for cards, for a friendly battle.
// Each shows who asked and when, and fills itself while hidden; the list shows it when it is ready. A box that goes
// while it waits for the requester's digest simply stops.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/time/date_time.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/label.h"
#include "model/digests.h"
#include "model/guild/guild_records.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

class GuildRequestBox : public Component {
 public:
  VELMOR_COMPONENT(GuildRequestBox, Component, Title, TimeText, Message_Text)

  Ref<Label> Title, TimeText;
  // What the requester wrote, for the kinds that have it.
  OptionalRef<Label> Message_Text;

  int RequesterUid() const { return _requesterUid; }

 protected:
  // Waits for the requester's digest and writes the header: `titleKey` is a text key whose {0} is their name, or empty
  // for the name alone.
  Task ProcessFillHeader(int requesterUid, std::string titleKey, TimeSpan sinceRequest,
                         std::optional<std::string> message = std::nullopt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteTitle(const std::string& name);

  int _requesterUid = 0;
  std::string _titleKey;
};

// An application to join, which a co-leader or the leader reviews.
class GuildJoinRequestBox : public GuildRequestBox {
 public:
  VELMOR_COMPONENT(GuildJoinRequestBox, GuildRequestBox, CheckButton)

  Ref<PlateButton> CheckButton;

  void SetAsync(GuildJoinRequest request, TimeSpan timeSpanFromReceivedTime, std::function<void()> onCompleted);

 private:
  Task ProcessSet(GuildJoinRequest request, TimeSpan since, std::function<void()> onCompleted);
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
    std::string RequestMessage;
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
