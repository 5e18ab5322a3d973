// The screen of a lesson: the ordinary HUD with a skip button in place of surrendering, and everything that the script
// shows, hides, locks and points at.
#pragma once

#include <any>

#include "battle_ui/hud/normal_game_ui_handler.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "tutorial/guides/guide_gesture.h"
#include "tutorial/script/tutorial_screen.h"

namespace velmor {

class GamePlayInputController;
class GuideNarration;
class GuideTexts;
class TutorialGameController;

// What is drawn under the HUD.
struct TutorialBelowAccessor {
  // The type needs its velmor:: because the member has the same name and hides it inside the
  // struct.
  Ref<velmor::GuideTexts> GuideTexts;
  Ref<Node> GuideMapScroll;
  VELMOR_ACCESSOR(TutorialBelowAccessor, GuideTexts, GuideMapScroll)
};

// What is drawn over it.
struct TutorialAboveAccessor {
  Ref<velmor::GuideGesture> GuideGesture;
  Ref<velmor::GuideNarration> GuideNarration;
  Ref<Node> SkipTutorial;
  VELMOR_ACCESSOR(TutorialAboveAccessor, GuideGesture, GuideNarration, SkipTutorial)
};

// Most overrides are private, so the lesson and the scene reach them through the base classes and
// not through this type.
class TutorialNormalGameUiHandler final : public NormalGameUiHandler, public TutorialScreen {
 public:
  // It is the battle's screen for as long as it lives.
  TutorialNormalGameUiHandler(TutorialGameController& battle, TutorialBelowAccessor below, TutorialAboveAccessor above);
  ~TutorialNormalGameUiHandler() override;

  // Set by TutorialScene::CreateInputController, after this object is built. The input methods use
  // it without a check.
  Ref<GamePlayInputController> InputController;

  void Show() override;
  void Hide(bool showAnimation) override;
  // Does nothing, as the skip button stands where surrendering would be.
  void ResetSurrenderButton() override {}

 private:
  void InitCardUis(const Argument& argument) override;
  void OnGameResumed() override;

  void CancelInputControlAction() override;
  void DisableInputs(TutorialPauseTypeFlag kinds) override;
  void EnableInputs(TutorialPauseTypeFlag kinds) override;

  void OnHideUiForTutorial(const TutorialTriggerActionHideUi& action) override;
  void OnShowUiForTutorial(const TutorialTriggerActionShowUi& action) override;
  void OnLockUiForTutorial(const TutorialTriggerActionLockUi& action) override;
  void OnUnlockUiForTutorial(const TutorialTriggerActionUnlockUi& action) override;
  void OnUnlockUltimateSpellForTutorial() override;

  void OnGuideNarration(const TutorialTriggerActionGuideNarration& action) override;
  void OnGuideTextBox(const TutorialTriggerActionGuideTextBox& action) override;
  void OnHideGuideTextBoxUis() override;
  void OnSetPauseGameText(const TutorialTriggerActionPauseGame& action) override;
  void OnHidePauseTextUis() override;
  void OnChampionTipDlg(const TutorialTriggerActionChampionTipDlg& action) override;
  void OnSpellTipDlg(const TutorialTriggerActionSpellTipDlg& action) override;

  void OnGuideSpawnChampionGesture(const TutorialTriggerActionGuideGesture& action) override;
  void OnGuideCastSpellGesture(const TutorialTriggerActionGuideGesture& action) override;
  void OnGuideCastUltimateSpellGesture(const TutorialTriggerActionGuideGesture& action) override;
  void OnGuideActiveSkillGesture(const TutorialTriggerActionGuideGesture& action) override;
  void OnGuideMapScroll(const TutorialTriggerActionGuideMapScroll& action) override;
  // Stops the finger's task and puts out the slot frames. The map scroll hint is not touched and
  // runs until its own wait ends.
  void OnHideAllGuideGestureUis() override { _above.GuideGesture->Hide(); }

  // Shows or hides one part and records the choice in the battle's context.
  void SetPartVisible(TutorialActionUiControlType part, bool isVisible);
  void SetSlotsLocked(TutorialActionUiControlType part, const std::vector<int>& slots, bool isLocked);
  // The std::any holds a copy of the action under its exact type, so a dialog has to read it back
  // as that type.
  void ShowTip(const std::string& dialogName, std::any argument);
  // findPath is called many times and may return nothing at any of them, which hides the finger
  // for a while. A null frame is allowed.
  void ShowFinger(const TutorialTriggerActionGuideGesture& action, Ref<Node> frame,
                  std::function<std::optional<GuideGesture::Path>()> findPath);
  void SlideSkipButton(float x, float seconds);

  TutorialGameController& _battle;
  // Both accessors are copies, so a Ref that the scene fills in after building this object is not
  // seen here.
  TutorialBelowAccessor _below;
  TutorialAboveAccessor _above;
  // The latest slide, kept so that the next one can kill it.
  Tween _skipButtonSlide;
};

}  // namespace velmor
