// The languages that the game offers. Choosing another one, once the player has agreed, restarts the game in it.
#pragma once

#include "core/locale/language_code.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class SelectLanguageDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(SelectLanguageDialog, UiDialog, LanguageSlots, LanguageSlotTemplate)

  Ref<Node> LanguageSlots, LanguageSlotTemplate;

 private:
  void OnShow(const std::any& param) override;
  void OnLanguageSlotButtonClicked(LanguageCode languageCode);

  bool _initialized = false;
};

}  // namespace velmor
