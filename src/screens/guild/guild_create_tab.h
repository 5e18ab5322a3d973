// The tab of the Social page on which a player without a guild founds one, for gold. The server checks the price; the
// page turns to the guild once it has arrived.
#pragma once

#include "engine/canvas/controls/input_field.h"
#include "screens/guild/guild_settings_form.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

struct MainSceneGuildCreateAccessor {
  Ref<InputField> NameField;
  Ref<GuildSettingsForm> Form;
  Ref<Label> CreateButton_Cost_Text;
  VELMOR_ACCESSOR(MainSceneGuildCreateAccessor, NameField, Form, CreateButton_Cost_Text)
};

class MainScene_Social_GuildCreate : public TabPage {
 public:
  VELMOR_COMPONENT(MainScene_Social_GuildCreate, TabPage, Accessor, OnCreateButtonClick)

  MainSceneGuildCreateAccessor Accessor;

  void OnPageShow(const std::any& parameter) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshPrice();
  void OnCreateButtonClick();
  Task ProcessCreate();
};

}  // namespace velmor
