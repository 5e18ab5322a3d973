// The timed motions of the battle camera: the zooms, traces and shakes that skills ask for, the walk at the start and
// the shock wave at the end. A new motion replaces a running one of its kind. All do nothing before a preset is chosen.
#pragma once

#include <optional>

#include "battle/skills/descriptions/presentation_descriptions.h"
#include "core/tasks/task.h"
#include "engine/animation/tween.h"

namespace velmor {

class CameraController;
class UnitObject;

class CameraMotions : public Referable {
 public:
  explicit CameraMotions(CameraController& camera) : _camera(camera) {}

  // Set while the player touches the screen, so that no skill fights a drag.
  bool CameraMotionOff = false;
  void DisbleCameraMotion();
  void EnableCameraMotion() { CameraMotionOff = false; }
  void CancelCameraMotion();

  void ZoomCamera(const CameraMotionDescZoom& zoom);
  void TraceCamera(const CameraMotionDescTraceActor& trace, const UnitObject& unit);
  void Shake(CameraShakeType type, float size, float duration);
  void PlayShockWave(float duration);
  void PlayGameStartCameraWalk(bool isLeft);

 private:
  void StopZoomCameraMotion();
  void StopTraceCameraMotion();
  void StopShakeCameraMotion();

  Task ProcessZoom(CameraMotionDescZoom zoom);
  Task ProcessDolly(float distance, float seconds);
  Task ProcessTrace(CameraMotionDescTraceActor trace);
  Task ProcessTraceStep(float seconds);
  Task ProcessOpeningFieldOfView();

  CameraController& _camera;
  Task _zoom;
  Task _trace;
  Task _opening;
  Tween _shakeSequence;
};

}  // namespace velmor
