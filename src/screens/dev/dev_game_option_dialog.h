// The developer's options in a battle: the next camera, the HUD and the unit billboards on or off, and giving up at
// once, without the question and the wait of the HUD's surrender.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CameraController;
class Toggle;

class DevGameOptionDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(DevGameOptionDialog, UiDialog, UiToggle, BillboardToggle, OnCameraChangeButtonClicked,
                   OnUiToggleValueChanged, OnBillboardToggleValueChanged, OnGiveUpButtonClicked)

  Ref<Toggle> UiToggle, BillboardToggle;

 private:
  void InitDialog() override;
  void OnShow(const std::any& param) override;

  void OnCameraChangeButtonClicked();
  void OnUiToggleValueChanged(bool isOn);
  void OnBillboardToggleValueChanged(bool isOn);
  void OnGiveUpButtonClicked();

  Ref<CameraController> _cameraController;
};

}  // namespace velmor
