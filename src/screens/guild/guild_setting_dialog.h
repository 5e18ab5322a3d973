// Changes the settings of the player's own guild; its name stays. A leader or co-leader opens it from the guild home.
#pragma once

#include "screens/guild/guild_settings_form.h"
#include "ui/dialogs/arguments/guild.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class GuildSettingDialog : public UiDialog {
 public:
  using Argument = GuildSettingDialogArgument;

  VELMOR_COMPONENT(GuildSettingDialog, UiDialog, GuildName, Form, OnSaveButtonClick)

  Ref<Label> GuildName;
  Ref<GuildSettingsForm> Form;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnSaveButtonClick();
  Task ProcessSave();

  GuildDigestData _guildDigestData;
};

// Chooses a guild's emblem. It closes with the emblem's number, or with nothing.
class SelectGuildIconDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(SelectGuildIconDialog, UiDialog, IconSlots, IconTemplate, OnCancelButtonClick)

  Ref<Node> IconSlots;
  Ref<Node> IconTemplate;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnGuildIconClicked(int guildIconId) { Hide(guildIconId); }
  void OnCancelButtonClick();
};

}  // namespace velmor
