// The title scene, where the game starts and where every stopped session comes back to. It runs the steps of
// start_up_steps.h in order; a step that fails is never resumed, but sends the whole sequence back to an earlier one.
#pragma once

#include "app/scenes/scene_object.h"
#include "screens/login/select_server_dialog.h"
#include "screens/login/start_up_steps.h"

namespace velmor {

class Label;

class LoginScene : public SceneObject {
 public:
  // A server that keeps a connection or a request waiting for longer is given up.
  static constexpr float kPatienceSeconds = 30;

  VELMOR_COMPONENT(LoginScene, SceneObject, LoadingBar, VersionText)

  Ref<velmor::LoadingBar> LoadingBar;
  Ref<Label> VersionText;

  void OnEscapeButtonClick() override;

 private:
  void OnStart() override;
  void OnFrame() override;

  void ClearLastSession();
  void ShowStopMessage();
  void GiveUpSilentServer();
  bool IsOffline() const;

  Task ProcessStartUp();
  StartUp::Step ProcessAttempt();
  StartUp::Step ProcessPrepareLogin();
  Task ProcessSelectServer();
  StartUp::Step ProcessLoadNextScene();

  SelectServerDialog::Result _choice;
  // While it is up, the preparation goes on but nothing else is asked of the player.
  UiDialogHandle _stopMessage;
  float _secondsWaited = 0;
};

}  // namespace velmor
