// One player's public profile: name, level, country and icon, tier, guild, a few figures and the main deck. It shows
// the player, somebody else from the server, or a bot whose data the opener made up. Only on the player's own profile
// does a touch on the icon choose another.
#pragma once

#include "resources/async_handle.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class BadgeUiAccessor;
class BattleLogDeckSlot;
class Label;
class PlateButton;

struct ProfileDialogAccessor {
  Ref<Label> Account_Name, Account_Level, Account_Tag;
  Ref<Image> Account_Icon, Account_Flag;
  Ref<BadgeUiAccessor> Account_Badge;
  Ref<Image> Tier_Icon;
  Ref<Label> Tier_Name, Tier_Score;
  Ref<Image> Guild_Icon;
  Ref<Label> Guild_Name;
  Ref<PlateButton> Guild_Button;
  Ref<Label> Wins_Value, HighestScore_Value, Donations_Value, Champions_Value, Spells_Value, Runes_Value;
  Ref<BattleLogDeckSlot> Deck;
  VELMOR_ACCESSOR(ProfileDialogAccessor, Account_Name, Account_Level, Account_Tag, Account_Icon, Account_Flag,
                  Account_Badge, Tier_Icon, Tier_Name, Tier_Score, Guild_Icon, Guild_Name, Guild_Button, Wins_Value,
                  HighestScore_Value, Donations_Value, Champions_Value, Spells_Value, Runes_Value, Deck)
};

class ProfileDialog : public UiDialog {
 public:
  using Argument = ProfileDialogArgument;

  VELMOR_COMPONENT(ProfileDialog, UiDialog, Accessor, OnAccountIconButtonClicked, OnGuildInfoButtonClicked)

  ProfileDialogAccessor Accessor;

  // Whether the player has gained an icon that the chooser has not shown yet, whoever's profile this is.
  void RefreshBadge() { RefreshBadgeOnPlayerIcon(); }

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnEnable() override;
  void OnDisable() override;

  AsyncGroupHandle InitAccountUis(const UserDigestData& userDigest);
  AsyncGroupHandle InitTierUis(const UserDigestData& userDigest);
  AsyncGroupHandle InitGuildUis(const std::optional<GuildDigestData>& guildDigest);
  void InitStatsUis(const UserDigestData& userDigest);
  AsyncGroupHandle InitDeckSlots(const UserMainTeamData& teamData);
  void RefreshBadgeOnPlayerIcon();

  void OnAccountIconButtonClicked();
  void OnGuildInfoButtonClicked();
  Task ProcessChangePlayerIcon(int playerIconId);

  bool _isOwnProfile = false;
  int _guildId = 0;
  bool _isGuildDetailAlreadyOpened = false;
};

}  // namespace velmor
