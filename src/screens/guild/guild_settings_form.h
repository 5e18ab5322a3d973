// What a guild is set up with, as the creation tab and the settings dialog both edit it: emblem, join type, lowest
// tier, country, description and notice. The choosers go round: past the last join type or tier comes the first.
#pragma once

#include <cstdint>
#include <string>

#include "core/locale/locale_code.h"
#include "data/enums/guild.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "resources/async_handle.h"

namespace velmor {

struct GuildSettings {
  int IconIndex = 0;
  GuildJoinType JoinType = GuildJoinType::None;
  uint8_t LimitTierLevel = 1;
  LocaleCode Locale = LocaleCode::Global;
};

class GuildSettingsForm : public Component {
 public:
  VELMOR_COMPONENT(GuildSettingsForm, Component, Icon, Flag, JoinType_Text, LimitTier_Text, DescField, NoticeField,
                   OnLeftJoinTypeButtonClick, OnRightJoinTypeButtonClick, OnLeftLimitTierButtonClick,
                   OnRightLimitTierButtonClick, OnChangeIconButtonClicked, OnSetLocaleButtonClick)

  Ref<Image> Icon, Flag;
  Ref<Label> JoinType_Text, LimitTier_Text;
  Ref<InputField> DescField, NoticeField;

  const GuildSettings& Settings() const { return _settings; }
  AsyncGroupHandle Show(const GuildSettings& settings);

  // The next in the round, either way.
  static GuildJoinType NextJoinType(GuildJoinType joinType, int step);
  static uint8_t NextTierLevel(uint8_t tierLevel, int step);

  void OnLeftJoinTypeButtonClick() { SetJoinType(NextJoinType(_settings.JoinType, -1)); }
  void OnRightJoinTypeButtonClick() { SetJoinType(NextJoinType(_settings.JoinType, 1)); }
  void OnLeftLimitTierButtonClick() { SetLimitTier(NextTierLevel(_settings.LimitTierLevel, -1)); }
  void OnRightLimitTierButtonClick() { SetLimitTier(NextTierLevel(_settings.LimitTierLevel, 1)); }
  void OnChangeIconButtonClicked();
  void OnSetLocaleButtonClick();

 private:
  void SetJoinType(GuildJoinType joinType);
  void SetLimitTier(uint8_t tierLevel);
  AsyncHandle SetIcon(int iconIndex);
  AsyncHandle SetLocale(LocaleCode locale);

  GuildSettings _settings;
};

}  // namespace velmor
