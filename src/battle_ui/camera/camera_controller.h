// The battle scene's camera. It selects a preset, mirrors the picture for the player on the right so that everybody
// sees their base on the left, and moves the rig over the ground. Rays and conversions go through `CurrentCamera()`,
// which honours the mirror: `GetHitPosition(*CameraController::CurrentCamera(), "Ground", screenPoint)`.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/simulation/control/game_context.h"
#include "battle_ui/camera/camera_motions.h"
#include "battle_ui/camera/camera_preset.h"

namespace velmor {

class CameraController : public Component {
 public:
  VELMOR_COMPONENT(CameraController, Component, Presets, UiCamera, Light, FrameRoom)

  // By `CameraMode`.
  std::vector<Ref<CameraPreset>> Presets;
  Ref<velmor::UiCamera> UiCamera;
  OptionalRef<velmor::Light> Light;
  // How far, in the HUD canvas's pixels, drags and scrolls may take the field from where the preset shows it. The
  // presets frame the whole field between the HUD's bars with the bases clear of the notices, so there is little to
  // look for beyond it.
  float FrameRoom = 12;

  CameraMotions Motions{*this};

  // All null outside a battle scene, and the two of the preset until one is selected.
  static CameraController* Current();
  static Camera* CurrentCamera();
  static Camera* CurrentBillboardCamera();
  static Camera* CurrentUiCamera();
  static Quat MainCameraRotation();
  static constexpr float GetActiveSkillButtonScale() { return 1.5f; }

  // Starts in that preset, and takes the side and the kind of map from the context. The developer's panel, when it is
  // switched on, goes under `canvasDevUi`.
  void Init(CameraMode mode, const GameContext& context, Node* canvasDevUi = nullptr);
  // A mode that is not valid selects the first.
  void ChangeMode(CameraMode mode);
  void ChangeToNextCameraMode();
  void CleanToRestartRetry();

  CameraMode Mode() const { return _cameraMode; }
  // Null until one is selected.
  CameraPreset* Preset() const { return _preset.Get(); }
  bool IsSideView() const { return _cameraMode == CameraMode::Camera1; }
  bool IsFlip() const { return _isRightPlayer; }
  bool IsOneGuardTowerMode() const { return _isOneGuardTowerMode; }

  // Where the rig may be, in world x and z.
  Rect MoveBounds() const;
  // The ground that drags and scrolls may not push out of its frame: where the selected preset, from its own place,
  // shows it, grown by `FrameRoom`. Until it is given only the bounds hold.
  void KeepInView(Rect field);
  // On the HUD's canvas: the least x and y, then the greatest. None until the field is given and a preset selected.
  std::optional<Rect> FieldFrame() const { return _frame; }
  // Both keep the rig within the bounds, and go no further than keeps the field in its frame (or, when something
  // else has moved it out, than makes that worse). `MoveBy` ignores the height.
  void MoveBy(Vec3 direction);
  void SetPosition(Vec3 destination);
  // Glides until that point is in the middle of the picture, wherever it is.
  void LookAt(Vec3 targetPosition, float duration);

  // The unit that a skill or the developer keeps in the middle of the picture until it is gone. Null stops that.
  void SetCameraTraceUnit(const UnitObject* unit);
  const UnitObject* TracedUnit() const { return _traceUnitObject.Get(); }
  // Where the followed unit is shown. None when there is none, or it is gone.
  std::optional<Vec3> TracedPosition() const;
  // Moves the rig that share of the way that puts the point in the middle of the picture.
  void CenterOn(Vec3 point, float share = 1);

 private:
  struct PinTransition {
    Vec3 End{};
    float ControlTime = 0;
  };

  void OnCreate() override;
  void OnAfterFrame() override;

  void SetBillboardCarmeraEnabled();
  // Takes the frame from the field's corners as the preset shows them with the rig at the origin.
  void MeasureFrame();
  // The field's corners as the cameras would show them with the rig at that place.
  std::array<Vec3, 4> CornersOnScreen(const Rect& field, Vec3 rigPosition) const;
  // How far, on the canvas, the field would stick out of its frame with the rig at that place.
  float OverflowAt(const Rect& field, const Rect& frame, Vec3 rigPosition) const;
  Vec3 FurthestInView(const Rect& field, const Rect& frame, Vec3 from, Vec3 to) const;
  Vec3 RigPositionFor(Vec3 pinPosition) const;
  void AdvancePinTransition();

  Ref<CameraPreset> _preset;
  CameraMode _cameraMode = CameraMode::Camera1;
  bool _isRightPlayer = false;
  bool _isOneGuardTowerMode = false;
  Vec3 _lightAngles{};
  std::optional<Rect> _field;
  std::optional<Rect> _frame;
  Ref<const UnitObject> _traceUnitObject;
  std::optional<PinTransition> _pinTransition;
  Tween _lookAt;
};

}  // namespace velmor
