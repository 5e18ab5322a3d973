// Introduces a summoner whom the player has just gained, and leads to their deck.
#pragma once

#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Label;

class NewSummonerDialog : public UiDialog {
 public:
  using Argument = NewSummonerDialogArgument;

  VELMOR_COMPONENT(NewSummonerDialog, UiDialog, Illust, Title, Desc, OnGoToDeckButtonClicked)

  Ref<Image> Illust;
  Ref<Label> Title, Desc;

 private:
  Task ProcessPrepareShow(std::any param) override;

  void OnGoToDeckButtonClicked();
};

}  // namespace velmor
