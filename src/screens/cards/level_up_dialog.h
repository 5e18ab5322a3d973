// Celebrates the player's new level: the old number bursts into the new.
#pragma once

#include "engine/canvas/graphics/label.h"
#include "screens/cards/celebration_dialog.h"
#include "ui/dialogs/arguments/progress.h"

namespace velmor {

class LevelUpDialog : public CelebrationDialog {
 public:
  using Argument = LevelUpDialogArgument;

  VELMOR_COMPONENT(LevelUpDialog, CelebrationDialog, LevelText)

  Ref<Label> LevelText;

 private:
  void OnShow(const std::any& param) override {
    _level = ArgumentOf<Argument>(param).Level;
    LevelText->Text = std::to_string(_level - 1);
    CelebrationDialog::OnShow(param);
  }
  void OnEffectActivated() override { LevelText->Text = std::to_string(_level); }

  int _level = 0;
};

}  // namespace velmor
