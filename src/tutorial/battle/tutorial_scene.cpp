/*
 * Supplies the lesson's own controller, HUD and gesture handler to the battle scene, and handles
 * the skip. The order of creation counts: the HUD needs the controller, and the gesture handler
 * and the input controller need the HUD. A skip goes to the controller after a yes in a message
 * box.
 */
#include "tutorial/battle/tutorial_scene.h"

#include "core/locale/nls.h"
#include "resources/constants.h"
#include "tutorial/battle/tutorial_gesture_handler.h"
#include "tutorial/script/tutorial_game_controller.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

// The cast holds because CreateGameController makes this very type. Controller must already be
// set.
TutorialGameController& TutorialScene::Lesson() const { return static_cast<TutorialGameController&>(*Controller); }

std::unique_ptr<UserGameController> TutorialScene::CreateGameController(GameController::Argument argument) {
  return std::make_unique<TutorialGameController>(std::move(argument));
}

std::unique_ptr<NormalGameUiHandler> TutorialScene::CreateUiHandler() {
  return std::make_unique<TutorialNormalGameUiHandler>(Lesson(), TutorialBelowAccessor, TutorialAboveAccessor);
}

std::unique_ptr<GestureHandler> TutorialScene::CreateGestureHandler() {
  return std::make_unique<TutorialGestureHandler>(Lesson(), *UiHandler, *Field->CameraController);
}

std::unique_ptr<GamePlayInputController> TutorialScene::CreateInputController() {
  std::unique_ptr<GamePlayInputController> input = GameScene::CreateInputController();
  // The pointer is taken before the return, which moves ownership to the caller.
  static_cast<TutorialNormalGameUiHandler&>(*UiHandler).InputController = input.get();
  return input;
}

void TutorialScene::TrySkipTutorial() {
  if (!Controller) return;
  G::UiManager()
      .ShowMessageBox(Nls::Str("튜토리얼 스킵"),
                      Nls::Str("튜토리얼은 게임을 이해하는 데 많은 도움이 됩니다.\n그래도 스킵하시겠습니까?"),
                      QuestionType::YesNo, Constant::Sound::PopupNormal)
      .Hidden(this, [this](const UiDialogHandle& box) {
        if (box.Result<QuestionResult>() == QuestionResult::Yes) SkipGameTutorial();
      });
}

// A battle whose end is already on its way goes on to that end.
void TutorialScene::SkipGameTutorial() {
  // Checked again, because the controller may have gone while the box was open.
  if (!Controller) return;
  _isSkippingTutorial = true;
  Controller->OnSkipTutorial();
}

}  // namespace velmor
