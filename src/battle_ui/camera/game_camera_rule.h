// The tunable values of the battle camera. Unlike the game's rules they are part of the client: nothing loads or
// patches them.
#pragma once

#include <array>

namespace velmor {

// The zoom steps of one preset. Pinching is not offered, so nothing picks a step yet.
struct GameCameraOption {
  struct Step {
    int SettingIndex = 0;
    float Duration = 1;
  };

  std::array<Step, 1> StartBattleModeZoomSteps{{{0, 0}}};
  std::array<Step, 3> ZoomSteps{{{0, 1}, {0, 1}, {0, 1}}};

  // -1 when no step has that setting.
  constexpr int GetZoomStepIndex(int settingIndex) const {
    for (int i = 0; i < static_cast<int>(ZoomSteps.size()); ++i) {
      if (ZoomSteps[i].SettingIndex == settingIndex) return i;
    }
    return -1;
  }
};

struct GameCameraRule {
  static GameCameraRule Data;

  // Shows the developer's camera panel, and lifts the bounds.
  bool UseCameraControlUi = false;
  int ValidCameraCount = 3;

  // How far the rig may be moved, for the player on the left.
  float CameraMoveClampValueXMin = -15;
  float CameraMoveClampValueXMax = 50;
  float CameraMoveClampValueZMin = -10;
  float CameraMoveClampValueZMax = 15;
  float CameraMoveClampValueXMinForOneTowerTutorial = -10;
  float CameraMoveClampValueXMaxForOneTowerTutorial = 10;
  float CameraMoveClampValueZMinForOneTowerTutorial = -5;
  float CameraMoveClampValueZMaxForOneTowerTutorial = 10;

  // The glide after a drag.
  bool UseSlidingGesture = false;
  float MinimumDragDistanceForCameraMove = 1;
  float CameraAcceleration = 2;
  float CameraMoveByDragTimeSeconds = 0.5f;

  // Scrolling while a card is held at the screen's edge.
  float LimitEdgeSize = 100;
  float MoveSpeedOffset = 0.4f;
  float ControllTickSeconds = 0.02f;

  // For a pinch of two fingers, which the battle does not take.
  float UserPinchGestureSensitivity = 5;
  float PostUserPinchGestureDelaySeconds = 0.5f;
  float ZoomSpeed = 50;
  // A zoom that would come this near the ground is dropped.
  float ZoomInLimit = 30;
  float ZoomOutLimit = 150;

  // The developer's panel.
  float RotateYSpeed = 5;
  float RotateYDegreeEachStep = 30;
  float MoveUpAndDownEachStep = 2.5f;
  float TransitionTime = 0.5f;

  // One for each `CameraMode`.
  std::array<GameCameraOption, 6> Options{};
};

inline constinit GameCameraRule GameCameraRule::Data;

}  // namespace velmor
