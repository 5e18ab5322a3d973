// What a developer or an alpha tester sees first: which server to play on, and a short cut past the tutorial. It closes
// only with a `Result`.
#pragma once

#include <string>

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Dropdown;
class Toggle;

class SelectServerDialog : public UiDialog {
 public:
  struct Result {
    std::string ServerName;
    bool DevGotoMainScene = false;
    bool DevGotoMainSceneSkipTutorial = false;
  };

  VELMOR_COMPONENT(SelectServerDialog, UiDialog, ServerSelection, LogViewerToggle, OnOkButtonClick,
                   OnSkipTutorialButtonClicked, OnGoToMainSceneButtonClicked, OnClearPlayerPrefsButtonClicked,
                   OnDevLoginButtonClick, OnLogViewerValueChanged)

  Ref<Dropdown> ServerSelection;
  Ref<Toggle> LogViewerToggle;

  void OnEscapeButtonClick() override {}

 private:
  void OnShow(const std::any& param) override;

  void OnOkButtonClick() { Choose({}); }
  void OnSkipTutorialButtonClicked() { Choose({.DevGotoMainSceneSkipTutorial = true}); }
  void OnGoToMainSceneButtonClicked() { Choose({.DevGotoMainScene = true}); }
  void OnClearPlayerPrefsButtonClicked();
  void OnDevLoginButtonClick();
  void OnLogViewerValueChanged(bool isOn);
  void Choose(Result result);
};

}  // namespace velmor
