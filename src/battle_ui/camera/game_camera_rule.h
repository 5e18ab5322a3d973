// The tunable values of the battle camera. Unlike the game's rules they are part of the client: nothing loads or
// patches them.
#pragma once

namespace velmor {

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

  // A zoom that would come this near the ground is dropped.
  float ZoomInLimit = 30;

  // The developer's panel.
  float RotateYSpeed = 5;
  float RotateYDegreeEachStep = 30;
  float MoveUpAndDownEachStep = 2.5f;
  float TransitionTime = 0.5f;
};

inline constinit GameCameraRule GameCameraRule::Data;

}  // namespace velmor
