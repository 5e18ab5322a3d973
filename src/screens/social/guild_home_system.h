// The guild's panel of open requests: one box for each application, card request and call for a friendly battle,
// oldest first, kept in step with the guild's change sets while it is shown. Beside the list are the buttons that ask
// the guild for a card and call it to a friendly battle.
#pragma once

#include <map>

#include "engine/canvas/graphics/label.h"
#include "screens/social/guild_request_box.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

struct GuildContextChangedEvent;
struct UserDataChangeEvent;

struct MainSceneGuildHomeSystemAccessor {
  Ref<Node> Boxes, Empty;
  Ref<PlateButton> DonationRequestButton, FriendlyBattleButton;
  VELMOR_ACCESSOR(MainSceneGuildHomeSystemAccessor, Boxes, Empty, DonationRequestButton, FriendlyBattleButton)
};

class MainScene_Social_GuildHome_System : public Component {
 public:
  VELMOR_COMPONENT(MainScene_Social_GuildHome_System, Component, Accessor, OnFriendlyBattleButtonClicked)

  MainSceneGuildHomeSystemAccessor Accessor;

  // Builds the list again from the guild.
  void Init();

  // The box that shows it, or null when the kind's template is not there.
  GuildRequestBox* AddJoinRequestBalloon(const GuildJoinRequest& request);
  GuildRequestBox* AddJoinDonationRequestBalloon(const GuildDonationRequest& request);
  GuildRequestBox* AddFriendlyBattleRequestBalloon(const GuildFriendlyBattleRequest& request);
  void RemoveJoinRequestBalloon(int uid) { Remove(_joinRequestBalloons, uid); }
  void RemoveDonationRequestBalloon(int uid) { Remove(_donationRequestBalloons, uid); }
  void RemoveFriendlyBattleRequestBalloon(int uid) { Remove(_friendlyBattleRequestBalloons, uid); }

  void UpdateDonationRequestButton();
  void UpdateFriendlyBattleButton();

 private:
  // By the uid of whoever asked; one box each.
  using Boxes = std::map<int, Ref<GuildRequestBox>>;

  void OnEnable() override;
  void OnDisable() override;
  void OnGuildContextChanged(const GuildContextChangedEvent& event);
  void OnUserDataChange(const UserDataChangeEvent& event);
  void OnDonationRequestButtonClicked();
  void OnDonationRequestCoolTime();
  void OnFriendlyBattleButtonClicked();

  GuildRequestBox* Add(Boxes& boxes, const std::string& templateName, int uid, DateTime requestTime,
                       GuildRequestData request);
  void Remove(Boxes& boxes, int uid);
  void RefreshEmpty();

  Boxes _joinRequestBalloons;
  Boxes _donationRequestBalloons;
  Boxes _friendlyBattleRequestBalloons;
};

// A member's call for a friendly battle. The others may take it up; its author may withdraw it.
class GuildFriendlyBattleRequestBox : public GuildRequestBox {
 public:
  VELMOR_COMPONENT(GuildFriendlyBattleRequestBox, GuildRequestBox, Message, BattleButton, CancelButton,
                   OnBattleButtonClick, OnCancelButtonClick)

  Ref<Label> Message;
  Ref<Node> BattleButton, CancelButton;

  Task SetAsync(GuildRequestData request, TimeSpan timeSpanFromReceivedTime) override;

 private:
  void OnBattleButtonClick();
  void OnCancelButtonClick();
};

}  // namespace velmor
