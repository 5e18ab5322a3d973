#include "app/scenes/scene_object.h"

#include "app/application_component.h"
#include "core/locale/nls.h"
#include "engine/input/input.h"
#include "net/requests/request_channel.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {

void SceneObject::OnCreate() { G::ApplicationComponent().ActiveSceneObject = this; }

void SceneObject::OnFrame() {
  if (G::Input().BackPressed() && !G::ScreenTransitionManager().InTransition()) OnEscapeButtonClick();
}

void SceneObject::OnEscapeButtonClick() {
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
