// The developer's panel for trying out the battle camera: it pins the camera to a summoner or a champion, turns and
// raises it, and switches presets. It exists only while `GameCameraRule::UseCameraControlUi` is set.
#pragma once

#include <vector>

#include "engine/canvas/graphics/label.h"
#include "ui/widgets/buttons/button_with_event_trigger.h"

namespace velmor {

class CameraController;
class UnitObject;

// One of the panel's buttons that pin the camera to a unit.
class DevCameraPin : public Component {
 public:
  VELMOR_COMPONENT(DevCameraPin, Component, IsAlly, ChampionIndex)

  bool IsAlly = false;
  // Below 0 for the summoner.
  int ChampionIndex = -1;

  // Null when the battle has no such unit, or it is gone.
  const UnitObject* FindLivingUnit() const;
  // Null hides it.
  void ShowPortrait(const UnitObject* champion) const;
};

struct DevCameraControlUisAccessor {
  std::vector<Ref<ButtonWithEventTrigger>> ChangeCameraModeUis;
  std::vector<Ref<DevCameraPin>> PinControlUis;
  Ref<ButtonWithEventTrigger> PinOffBtn, DigitalOrAnalogBtn;
  Ref<ButtonWithEventTrigger> RotateCwBtn, RotateCcwBtn, RotateUpBtn, RotateDownBtn, RotateResetBtn;
  Ref<Label> DigitalOrAnalogBtn_Text;
  VELMOR_ACCESSOR(DevCameraControlUisAccessor, ChangeCameraModeUis, PinControlUis, PinOffBtn, DigitalOrAnalogBtn,
                  RotateCwBtn, RotateCcwBtn, RotateUpBtn, RotateDownBtn, RotateResetBtn, DigitalOrAnalogBtn_Text)
};

class DevCameraControlUis : public Component {
 public:
  VELMOR_COMPONENT(DevCameraControlUis, Component, Accessor, SelectedColor, NormalColor)

  DevCameraControlUisAccessor Accessor;
  Color SelectedColor, NormalColor;

  static void Build(CameraController& camera, Node& parent);

  // False, with no change, for the present preset and for one that is not valid.
  bool ChangeCameraMode(int index);
  void RotateYAround(bool isClockWise);
  void MoveUpAndDown(bool isUp);
  void RotateReset();

 private:
  void OnFrame() override;

  void AttachCameraControlUisButtonAction();
  void ToggleRotateMode();
  void Highlight(const Component& button, bool isSelected) const;

  Ref<CameraController> _camera;
  // One step for each press, instead of one a frame.
  bool _isDigitalRotateMode = false;
  // The toggle cannot replace its own action while that runs.
  bool _isRebindDue = false;
};

}  // namespace velmor
