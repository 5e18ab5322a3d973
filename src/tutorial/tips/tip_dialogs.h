// The cards that explain one thing to a new player and close with a single button. A lesson's script opens the first
// two with its action as the argument, and resumes its battle when they close. The quest list opens the third.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Label;
class SimpleSpellCardSlot;

class TutorialGuideTipDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(TutorialGuideTipDialog, UiDialog, Title, CloseButton_Text)

  Ref<Label> Title, CloseButton_Text;

 protected:
  void SetTitleAndCloseButtonText(int titleTextId);
};

class TutorialChampionTipDialog final : public TutorialGuideTipDialog {
 public:
  VELMOR_COMPONENT(TutorialChampionTipDialog, TutorialGuideTipDialog, SubTitle, BalloonFirst_Text, BalloonSecond_Text)

  Ref<Label> SubTitle, BalloonFirst_Text, BalloonSecond_Text;

 private:
  void OnShow(const std::any& param) override;
};

// Shows the spell that the last lesson unlocked, and closes at once when that unlocked none.
class TutorialSpellTipDialog final : public TutorialGuideTipDialog {
 public:
  VELMOR_COMPONENT(TutorialSpellTipDialog, TutorialGuideTipDialog, SpellCardSlot)

  Ref<SimpleSpellCardSlot> SpellCardSlot;

 private:
  void OnShow(const std::any& param) override;
};

class TutorialDustTipDialog final : public TutorialGuideTipDialog {
 public:
  VELMOR_COMPONENT(TutorialDustTipDialog, TutorialGuideTipDialog, OnGoToSpellDeck)

 private:
  void OnGoToSpellDeck();
};

}  // namespace velmor
