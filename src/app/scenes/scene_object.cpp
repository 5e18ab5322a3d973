/*
 * Gives every scene its shared behaviour: it registers the scene as the active one, sets how far a
 * press may move before it drags, and leads the back key to a dialog or to the question whether to
 * quit.
 */
#include "app/scenes/scene_object.h"

#include "app/application_component.h"
#include "core/locale/nls.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/system/window.h"
#include "net/requests/request_channel.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {

void SceneObject::OnCreate() {
  G::ApplicationComponent().ActiveSceneObject = this;
  SetDragThreshold();
}

void SceneObject::SetDragThreshold() {
  const Window& window = G::Engine().GetWindow();
  const std::optional<float> pixelsPerInch = window.PixelsPerInch();
  if (!pixelsPerInch) return;
  // The threshold is worked out in pixels, but the canvases take screen units. At 2 pixels to a
  // unit, 20 pixels become 10 units.
  const int pixels = PointerDispatcher::DragThresholdPixels(*pixelsPerInch);
  G::Canvases().SetDragThreshold(static_cast<float>(pixels) / window.PixelsPerScreenUnit());
}

void SceneObject::OnFrame() {
  if (G::Input().BackPressed() && !G::ScreenTransitionManager().InTransition()) OnEscapeButtonClick();
}

void SceneObject::OnEscapeButtonClick() {
  // The order matters: while a request is out the key is swallowed, and the dialogs do not hear of
  // it either.
  if (!G::IsChannelBusy() && !G::UiManager().SendEscapeToTopDialog()) ShowQuitDialog();
}

void SceneObject::ShowQuitDialog() {
  G::UiManager()
      .ShowMessageBox(MessageCaption::End, Nls::Str("게임을 종료하시겠습니까?"), QuestionType::YesNo)
      .Hidden([](const UiDialogHandle& box) {
        if (box.Result<QuestionResult>() == QuestionResult::Yes) G::ApplicationComponent().Quit();
      });
}

}  // namespace velmor
