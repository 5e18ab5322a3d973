// One way of looking at the battle. Its node is the rig, which slides over the ground; the cameras keep their pose
// under it. The billboard camera hangs on the main one, so the two always agree.
#pragma once

#include "engine/animation/animation.h"
#include "engine/render/cameras/camera.h"

namespace velmor {

class CameraPreset : public Component {
 public:
  VELMOR_COMPONENT(CameraPreset, Component, MainCamera, BillboardCamera, Walk)

  Ref<Camera> MainCamera;
  // Draws the status bars and floating texts over the scene.
  Ref<Camera> BillboardCamera;
  // Lies between the rig and the cameras, and plays the walk at the start of a battle.
  Ref<Animation> Walk;

  void SetMirrored(bool isMirrored);
  // Both put the cameras back where the template has them, mirrored if they are.
  void RestorePosition();
  void RestorePose();

  float AuthoredFieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees);
  // The point on the ground in the middle of the picture.
  Vec3 GetPinPosition() const;

 private:
  void OnBuilt() override;

  Vec3 _position{};
  Vec3 _angles{};
  float _fieldOfView = 0;
};

}  // namespace velmor
