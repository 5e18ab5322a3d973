/*
 * Builds one button per supported language on the first showing and keeps them for later ones. A
 * click closes the list, asks for consent if the language differs, and on Yes stores the choice
 * before restarting.
 */
#include "screens/options/select_language_dialog.h"

#include "core/locale/nls.h"
#include "data/rows/localization_info.h"
#include "engine/canvas/graphics/label.h"
#include "engine/system/preferences.h"
#include "resources/constants.h"
#include "resources/settings/application_config.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

void SelectLanguageDialog::OnShow(const std::any&) {
  // The exchange returns the old value, so the first showing goes on and later ones stop here
  // instead of adding the slots again.
  if (std::exchange(_initialized, true)) return;
  for (const LanguageCode language : LanguageCodeHelper::SupportedLanguages) {
    Node& slot = LanguageSlotTemplate->Clone(LanguageSlots.Get());
    slot.Name = EnumName(language);
    slot.SetActive(true);
    const LocalizationInfo* info = LocalizationInfo::GetLocalizationInfo(language);
    // A language without a row in the table still gets a readable button, from its enum name.
    slot.At("Text").Require<Label>().Text = info ? info->Name : std::string(EnumName(language));
    slot.Require<CustomButton>().BindOnClick(this, &SelectLanguageDialog::OnLanguageSlotButtonClicked, language);
  }
}

void SelectLanguageDialog::OnLanguageSlotButtonClicked(LanguageCode languageCode) {
  Hide();
  if (languageCode == G::Config().LanguageCode) return;
  G::UiManager()
      .ShowMessageBox(MessageCaption::LanguageSettings,
                      Nls::Str("언어 설정을 변경하면 게임이 새로 시작됩니다.\n지금 변경하시겠습니까?"),
                      QuestionType::YesNo)
      .Hidden([languageCode](const UiDialogHandle& box) {
        if (box.Result<QuestionResult>() != QuestionResult::Yes) return;
        // Both the running configuration and the stored preference are set before the restart.
        G::Config().LanguageCode = languageCode;
        G::Preferences().SetInt(Constant::PlayerPrefKey::LanguageCodeKey, static_cast<int>(languageCode));
        LogOutAndRestart();
      });
}

}  // namespace velmor
