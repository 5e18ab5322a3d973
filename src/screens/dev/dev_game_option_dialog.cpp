/*
 * Connects the battle's developer toggles and buttons to the camera controller, the saved
 * configuration and the running battle. The camera reference may be null, so the handlers that use
 * it test it first.
 */
#include "screens/dev/dev_game_option_dialog.h"

#include "app/application_component.h"
#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/flow/game_scene.h"
#include "engine/canvas/controls/toggle.h"
#include "resources/settings/application_config.h"

namespace velmor {

void DevGameOptionDialog::InitDialog() { _cameraController = CameraController::Current(); }

void DevGameOptionDialog::OnShow(const std::any&) {
  // The dialog is kept for the scene, whose camera may have come after it.
  if (!_cameraController) _cameraController = CameraController::Current();
  BillboardToggle->SetIsOn(G::Config().ShowBillboardInGame);
  // Without a controller or a UI camera the toggle shows off.
  UiToggle->SetIsOn(_cameraController && _cameraController->UiCamera && _cameraController->UiCamera->Enabled());
}

void DevGameOptionDialog::OnCameraChangeButtonClicked() {
  if (_cameraController) _cameraController->ChangeToNextCameraMode();
}

void DevGameOptionDialog::OnUiToggleValueChanged(bool isOn) {
  if (_cameraController && _cameraController->UiCamera) _cameraController->UiCamera->SetEnabled(isOn);
}

void DevGameOptionDialog::OnBillboardToggleValueChanged(bool isOn) {
  // With no camera controller the setting is neither changed nor saved.
  if (!_cameraController) return;
  ApplicationConfig& config = G::Config();
  config.ShowBillboardInGame = isOn;
  config.Save();
  config.Apply();
}

void DevGameOptionDialog::OnGiveUpButtonClicked() {
  auto* scene = dynamic_cast<GameScene*>(G::ActiveSceneObject());
  // Giving up needs a battle scene with a controller whose battle is not already ending; the
  // dialog closes in either case.
  if (scene && scene->Controller && !scene->Controller->IsBattleEnding()) scene->Controller->OnGiveUp();
  Hide();
}

}  // namespace velmor
