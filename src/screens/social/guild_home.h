// The guild's own tab: its emblem, name, rating and how many members are on, with the way to its details and, for the
// leaders, its settings; below, the chat and the panel of open requests. It also covers the moment between taking up a
// member's call for a friendly battle and the battle's start.
#pragma once

#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

class CallBackTimer;
class MainScene_Social_GuildHome_Chat;
class MainScene_Social_GuildHome_System;
struct AcceptGuildFriendlyBattleRequestedEvent;

struct MainSceneGuildHomeAccessor {
  Ref<Image> GuildInfo_GuildIcon_Icon;
  Ref<Label> GuildInfo_GuildName, GuildInfo_GuildRating_Text, GuildInfo_OnlineState_Text,
      GuildInfo_OnlineState_MaxCount;
  Ref<Node> GuildInfo_GuildSettingButton, GuildInfo_InfoDialogButton;
  VELMOR_ACCESSOR(MainSceneGuildHomeAccessor, GuildInfo_GuildIcon_Icon, GuildInfo_GuildName, GuildInfo_GuildRating_Text,
                  GuildInfo_OnlineState_Text, GuildInfo_OnlineState_MaxCount, GuildInfo_GuildSettingButton,
                  GuildInfo_InfoDialogButton)
};

class MainScene_Social_GuildHome : public TabPage {
 public:
  VELMOR_COMPONENT(MainScene_Social_GuildHome, TabPage, Accessor, MainSceneGuildHomeChat, MainSceneGuildHomeSystem,
                   OnGuildInfoButtonClick, OnGuildSettingButtonClick)

  MainSceneGuildHomeAccessor Accessor;
  Ref<MainScene_Social_GuildHome_Chat> MainSceneGuildHomeChat;
  Ref<MainScene_Social_GuildHome_System> MainSceneGuildHomeSystem;

  void OnPageShow(const std::any& parameter) override;
  void UpdateGuildInfo();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGuildInfoButtonClick();
  void OnGuildSettingButtonClick();
  void OnAcceptGuildFriendlyBattleRequested(const AcceptGuildFriendlyBattleRequestedEvent& event);
  void OnJoinGuildFriendlyBattle();
  Task ProcessUpdateOnlineState();

  Ref<CallBackTimer> _callBackTimer;
};

// Where a member writes a call for a friendly battle and posts it to the guild. It stays open when the server refuses.
class FriendlyBattleDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(FriendlyBattleDialog, UiDialog, InputField, OkButton, OnBattleButtonClick)

  Ref<velmor::InputField> InputField;
  Ref<Node> OkButton;

 private:
  void OnShow(const std::any& param) override;
  void OnBattleButtonClick();
  Task ProcessRequest(std::string message);

  bool _isRequesting = false;
};

}  // namespace velmor
