// The countries, each with its flag. It closes with the chosen `LocaleCode`, or with nothing when the player leaves;
// what the country is for is the opener's business.
#pragma once

#include "core/locale/locale_code.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class SelectLocaleDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(SelectLocaleDialog, UiDialog, LocaleSlots, LocaleSlotTemplate, OnCancelButtonClick)

  Ref<Node> LocaleSlots, LocaleSlotTemplate;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnLocaleButtonClicked(LocaleCode localeCode) { Hide(localeCode); }
  void OnCancelButtonClick() { Hide(); }

  bool _initialized = false;
};

}  // namespace velmor
