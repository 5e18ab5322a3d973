// The scene of a lesson: a battle scene that is played by a script, and can be skipped instead of given up.
#pragma once

#include "battle_ui/flow/game_scene.h"
#include "tutorial/battle/tutorial_normal_game_ui_handler.h"

namespace velmor {

class TutorialScene final : public GameScene {
 public:
  VELMOR_COMPONENT(TutorialScene, GameScene, TutorialBelowAccessor, TutorialAboveAccessor, OnSkipTutorialButtonClicked)

  velmor::TutorialBelowAccessor TutorialBelowAccessor;
  velmor::TutorialAboveAccessor TutorialAboveAccessor;

 private:
  std::unique_ptr<UserGameController> CreateGameController(GameController::Argument argument) override;
  std::unique_ptr<NormalGameUiHandler> CreateUiHandler() override;
  std::unique_ptr<GestureHandler> CreateGestureHandler() override;
  std::unique_ptr<GamePlayInputController> CreateInputController() override;
  // Once a skip is confirmed the back key asks no more. The button still asks, though a second yes changes nothing.
  void OnEscapeInBattle() override {
    if (!_isSkippingTutorial) TrySkipTutorial();
  }

  TutorialGameController& Lesson() const;
  void OnSkipTutorialButtonClicked() { TrySkipTutorial(); }
  void TrySkipTutorial();
  void SkipGameTutorial();

  bool _isSkippingTutorial = false;
};

}  // namespace velmor
