/*
 * Records the main camera's pose and field of view once built, as the baseline for every restore,
 * with x and yaw negated while mirrored.
 */
#include "battle_ui/camera/camera_preset.h"

namespace velmor {

void CameraPreset::OnBuilt() {
  _position = MainCamera->GetNode().LocalPosition();
  _angles = MainCamera->GetNode().LocalEulerAngles();
  _fieldOfView = MainCamera->FieldOfView;
}

void CameraPreset::SetMirrored(bool isMirrored) {
  MainCamera->Mirrored = BillboardCamera->Mirrored = isMirrored;
  RestorePose();
}

void CameraPreset::RestorePosition() {
  MainCamera->GetNode().SetLocalPosition(_position * Vec3(MainCamera->Mirrored ? -1 : 1, 1, 1));
}

void CameraPreset::RestorePose() {
  RestorePosition();
  MainCamera->GetNode().SetLocalEulerAngles(_angles * Vec3(1, MainCamera->Mirrored ? -1 : 1, 1));
}

void CameraPreset::SetFieldOfView(float degrees) { MainCamera->FieldOfView = BillboardCamera->FieldOfView = degrees; }

// Follows the view down to height 0, so the camera must not look level: from height 30 with
// forward.y -0.6 it goes 50 along.
Vec3 CameraPreset::GetPinPosition() const {
  const Vec3 eye = MainCamera->GetNode().Position();
  const Vec3 forward = MainCamera->GetNode().Forward();
  return eye - forward * (eye.y / forward.y);
}

}  // namespace velmor
