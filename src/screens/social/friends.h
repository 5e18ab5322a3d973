// The friends tab: the players among the Facebook friends of the linked account, whether they are on, their tier and
// their guild. A tap on one opens a small menu under the row: profile, guild and a friendly battle. Without a Facebook
// account the tab offers to connect one. While the player waits for a friend's answer, the tab shows the waiting box.
#pragma once

#include <optional>

#include "core/time/date_time.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "model/digests.h"
#include "platform/accounts/account_types.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_handle.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

class FriendSlot;

// The server has put our invitation to that friend through, and holds a room for the two.
struct PersonalMatchRequestedEvent {
  int TargetUid = 0;
  int64_t RoomToken = 0;
};

// "5 hours ago" for a friend who is away, by the largest whole unit.
std::string LastSeenText(TimeSpan sinceLogin);

struct MainSceneSocialFriendAccessor {
  Ref<Node> FacebookButton, Empty, NoFriends, FriendSlots, InviteButton;
  Ref<Label> OnlineState_Text, OnlineState_MaxCount;
  VELMOR_ACCESSOR(MainSceneSocialFriendAccessor, FacebookButton, Empty, NoFriends, FriendSlots, InviteButton,
                  OnlineState_Text, OnlineState_MaxCount)
};

class MainScene_Social_Friend : public TabPage {
 public:
  // A show this long after the last refresh asks the server about every friend again.
  static constexpr double kRefreshSeconds = 20;

  VELMOR_COMPONENT(MainScene_Social_Friend, TabPage, Accessor, OnFacebookButtonClick, OnInviteButtonClick)

  MainSceneSocialFriendAccessor Accessor;

  void OnPageShow(const std::any& parameter) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task ProcessShow();
  void SetOnlineState(const std::vector<int>& uids);
  void BuildFriendSlots(const std::vector<int>& friendUids);
  void OnSlotButtonClick(Ref<FriendSlot> slot);
  void OnFacebookButtonClick();
  void OnConnectionStateChanged();
  void OnInviteButtonClick();
  void OnPersonalMatchRequested(const PersonalMatchRequestedEvent& event);
  void OnPersonalMatchReceived();
  // Takes the wait for the friend's answer away without withdrawing the invitation.
  void CloseWaitingBox();

  std::optional<DateTime> _lastUpdateTime;
  std::optional<UiDialogHandle> _mathcingDialogHandle;
};

// One friend's row.
struct FriendSlotAccessor {
  Ref<Image> PlayerIcon, Rating_Icon, Online_Image;
  Ref<Label> UserName, GuildName, Rating_Text, Online_Text;
  Ref<Node> Glow;
  VELMOR_ACCESSOR(FriendSlotAccessor, PlayerIcon, Rating_Icon, Online_Image, UserName, GuildName, Rating_Text,
                  Online_Text, Glow)
};

class FriendSlot : public Component {
 public:
  VELMOR_COMPONENT(FriendSlot, Component, Accessor)

  FriendSlotAccessor Accessor;
  UserDigestData UserData;

  void Init(const UserDigestData& data);
};

// The menu under a friend's row. It places itself below the row, as long as its buttons need.
class FriendOptionDialog : public UiDialog {
 public:
  struct Argument {
    // Below 1 for none.
    int Gid = 0;
    int Uid = 0;
    // Of the row, in the world.
    Vec3 Position{0};
  };

  VELMOR_COMPONENT(FriendOptionDialog, UiDialog, Contents, ProfileButton, GuildButton, MatchButton,
                   OnProfileButtonClick, OnGuildButtonClick, OnMatchButtonClick)

  Ref<Node> Contents, ProfileButton, GuildButton, MatchButton;

  // How far below the row's middle the menu's middle goes, by how many of the two optional buttons show: half the row
  // and a gap, then half the menu, which grows by a button's pitch of 64 with each.
  static float VerticalOffset(int optionalButtons) { return 96 + 32 * static_cast<float>(optionalButtons); }

 private:
  void OnShow(const std::any& param) override;
  void OnProfileButtonClick();
  void OnGuildButtonClick();
  void OnMatchButtonClick();
  Task ProcessRequestlMatch(int targetUid);

  int _guildId = 0;
  int _uid = 0;
  bool _tryingRequestPersonalMatch = false;
};

}  // namespace velmor
