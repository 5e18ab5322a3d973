// What a lesson's script asks of the screen. Nothing here answers, and everything may be left undone, so a lesson also
// plays without a window.
#pragma once

#include "data/rows/tutorial_trigger.h"

namespace velmor {

inline constexpr TutorialPauseTypeFlag kAllTutorialInputs = TutorialPauseTypeFlag::AllowSpawnChampion |
                                                            TutorialPauseTypeFlag::AllowCastSpell |
                                                            TutorialPauseTypeFlag::AllowActiveSkill;

class TutorialScreen {
 public:
  virtual ~TutorialScreen() = default;

  // The player's hands.
  virtual void CancelInputControlAction() {}
  // Each touches only the kinds named, and leaves the others as they are.
  virtual void DisableInputs(TutorialPauseTypeFlag /*kinds*/) {}
  virtual void EnableInputs(TutorialPauseTypeFlag /*kinds*/) {}

  // The parts of the HUD.
  virtual void OnHideUiForTutorial(const TutorialTriggerActionHideUi&) {}
  virtual void OnShowUiForTutorial(const TutorialTriggerActionShowUi&) {}
  virtual void OnLockUiForTutorial(const TutorialTriggerActionLockUi&) {}
  virtual void OnUnlockUiForTutorial(const TutorialTriggerActionUnlockUi&) {}
  virtual void OnUnlockUltimateSpellForTutorial() {}

  // Words.
  virtual void OnGuideNarration(const TutorialTriggerActionGuideNarration&) {}
  virtual void OnGuideTextBox(const TutorialTriggerActionGuideTextBox&) {}
  virtual void OnHideGuideTextBoxUis() {}
  virtual void OnSetPauseGameText(const TutorialTriggerActionPauseGame&) {}
  virtual void OnHidePauseTextUis() {}
  // Closing either of these resumes the battle.
  virtual void OnChampionTipDlg(const TutorialTriggerActionChampionTipDlg&) {}
  virtual void OnSpellTipDlg(const TutorialTriggerActionSpellTipDlg&) {}

  // The finger.
  virtual void OnGuideSpawnChampionGesture(const TutorialTriggerActionGuideGesture&) {}
  virtual void OnGuideCastSpellGesture(const TutorialTriggerActionGuideGesture&) {}
  virtual void OnGuideCastUltimateSpellGesture(const TutorialTriggerActionGuideGesture&) {}
  virtual void OnGuideActiveSkillGesture(const TutorialTriggerActionGuideGesture&) {}
  virtual void OnGuideMapScroll(const TutorialTriggerActionGuideMapScroll&) {}
  virtual void OnHideAllGuideGestureUis() {}
};

}  // namespace velmor
