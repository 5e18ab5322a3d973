/*
 * Holds the settings being edited and keeps the display in step with them. Show, the arrows and
 * the choosers all go through the same setters, which store a value and then draw it, so
 * Settings() matches what is chosen.
 */
#include "screens/guild/guild_settings_form.h"

#include "core/locale/nls.h"
#include "data/rows/levels.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"

namespace velmor {
namespace {

// NextJoinType relies on the join types being numbered from 0 without gaps.
constexpr int kJoinTypeCount = 3;

}  // namespace

GuildJoinType GuildSettingsForm::NextJoinType(GuildJoinType joinType, int step) {
  // The added count keeps the sum from going negative, as % keeps the sign: from 0 with step -1,
  // (0 - 1 + 3) % 3 is 2.
  const int next = (static_cast<int>(joinType) + step % kJoinTypeCount + kJoinTypeCount) % kJoinTypeCount;
  return static_cast<GuildJoinType>(next);
}

uint8_t GuildSettingsForm::NextTierLevel(uint8_t tierLevel, int step) {
  // At least 1, so that an empty tier table still gives a valid range.
  const int maxLevel = std::max<int>(1, TierLevel::MaxLevel());
  const int next = tierLevel + step;
  // With 10 tiers, 1 - 1 = 0 becomes 10 and 10 + 1 = 11 becomes 1.
  if (next < 1) return static_cast<uint8_t>(maxLevel);
  if (next > maxLevel) return 1;
  return static_cast<uint8_t>(next);
}

AsyncGroupHandle GuildSettingsForm::Show(const GuildSettings& settings) {
  _settings = settings;
  SetJoinType(settings.JoinType);
  SetLimitTier(settings.LimitTierLevel);
  AsyncGroupHandle pictures;
  pictures.Add(SetIcon(settings.IconIndex));
  pictures.Add(SetLocale(settings.Locale));
  return pictures;
}

void GuildSettingsForm::SetJoinType(GuildJoinType joinType) {
  // A number outside the enum is stored as None, not just shown so.
  _settings.JoinType = IsDefined(joinType) ? joinType : GuildJoinType::None;
  JoinType_Text->Text = Nls::Str(_settings.JoinType);
}

void GuildSettingsForm::SetLimitTier(uint8_t tierLevel) {
  _settings.LimitTierLevel = tierLevel;
  LimitTier_Text->Text = TierName(tierLevel);
}

AsyncHandle GuildSettingsForm::SetIcon(int iconIndex) {
  _settings.IconIndex = iconIndex;
  Icon->Color = Color::White();
  return LoadGuildIconAsync(*Icon, iconIndex);
}

AsyncHandle GuildSettingsForm::SetLocale(LocaleCode locale) {
  _settings.Locale = locale;
  return LoadFlagAsync(*Flag, locale);
}

void GuildSettingsForm::OnChangeIconButtonClicked() {
  G::UiManager().ShowPopup("SelectGuildIconDialog").Hidden(this, [this](const UiDialogHandle& chooser) {
    // Emblem 0 is a real choice; only a missing result keeps the old one.
    if (const auto icon = chooser.Result<int>()) SetIcon(*icon);
  });
}

void GuildSettingsForm::OnSetLocaleButtonClick() {
  G::UiManager().ShowPopup("SelectLocaleDialog").Hidden(this, [this](const UiDialogHandle& chooser) {
    if (const auto locale = chooser.Result<LocaleCode>()) SetLocale(*locale);
  });
}

}  // namespace velmor
