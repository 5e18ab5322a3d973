#pragma once

#include "battle_ui/camera/camera_controller.h"

namespace velmor {

// Stands a flat overlay square to the camera. A mirrored picture is mirrored back, so that it still reads.
inline void FaceCamera(Node& overlay, float scale) {
  const CameraController* camera = CameraController::Current();
  overlay.SetLocalRotation(CameraController::MainCameraRotation());
  overlay.SetLocalScale({camera && camera->IsFlip() ? -scale : scale, scale, scale});
}

}  // namespace velmor
