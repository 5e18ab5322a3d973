/*
 * Holds the battle scene's current camera and moves its rig. `Init` takes the side and map kind
 * and calls `ChangeMode`, which activates one preset, mirrors it and measures the frame that the
 * field must stay in. Drags and scrolls pass through `SetPosition`, which applies the bounds and
 * then the frame, while `LookAt`, `CenterOn` and the pin transition move the rig directly, without
 * those limits. The developer's pins are followed in `OnAfterFrame`: first along a transition,
 * then frame by frame.
 */
#include "battle_ui/camera/camera_controller.h"

#include <fmt/format.h>

#include "battle/simulation/units/unit_object.h"
#include "battle_ui/camera/dev_camera_control_uis.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/log.h"
#include "core/time/frame_time.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/render/rays/colliders.h"
#include "engine/system/preferences.h"
#include "resources/settings/application_config.h"

namespace velmor {
namespace {

constexpr Logger kLog("CameraController");
constexpr char kCameraModeKey[] = "CameraMode";

// A weak reference, because the next scene is built before the last one has gone.
Ref<CameraController>& CurrentController() {
  static Ref<CameraController> current;
  return current;
}

CameraPreset* CurrentPreset() { return CurrentController() ? CurrentController()->Preset() : nullptr; }

}  // namespace

CameraController* CameraController::Current() { return CurrentController().Get(); }
Camera* CameraController::CurrentCamera() { return CurrentPreset() ? CurrentPreset()->MainCamera.Get() : nullptr; }
Camera* CameraController::CurrentUiCamera() { return Current() ? Current()->UiCamera.Get() : nullptr; }

Camera* CameraController::CurrentBillboardCamera() {
  return CurrentPreset() ? CurrentPreset()->BillboardCamera.Get() : nullptr;
}

// Without a camera this is the identity rotation, so callers need no check.
Quat CameraController::MainCameraRotation() {
  return CurrentCamera() ? CurrentCamera()->GetNode().Rotation() : Quat(1, 0, 0, 0);
}

void CameraController::OnCreate() {
  CurrentController() = this;
  // Taken before any mirroring. `ChangeMode` starts from these angles each time, so repeated
  // switches do not turn the light back and forth.
  if (Light) _lightAngles = Light->GetNode().LocalEulerAngles();
  G::Config().BillboardApplied.Add(this, [this](bool) { SetBillboardCarmeraEnabled(); });
}

void CameraController::Init(CameraMode mode, const GameContext& context, Node* canvasDevUi) {
  // Both flags must be set before `ChangeMode`, which mirrors the preset and the light by the
  // side.
  _isRightPlayer = context.MyTeamSide == TeamSide::PlayerRight;
  _isOneGuardTowerMode = context.IsOneGuardTowerMode;
  ChangeMode(mode);
  if (GameCameraRule::Data.UseCameraControlUi && canvasDevUi) DevCameraControlUis::Build(*this, *canvasDevUi);
}

void CameraController::ChangeMode(CameraMode mode) {
  Motions.CancelCameraMotion();
  const int index = static_cast<int>(mode) < GameCameraRule::Data.ValidCameraCount ? static_cast<int>(mode) : 0;
  _cameraMode = static_cast<CameraMode>(index);
  _preset = Presets.at(index);
  // Presets other than the chosen one are switched off, so that one alone is active.
  for (const Ref<CameraPreset>& preset : Presets) preset->SetActive(preset == _preset);
  SetBillboardCarmeraEnabled();
  _preset->GetNode().SetPosition({});
  _preset->SetMirrored(_isRightPlayer);
  // Has to follow the mirroring, because the frame is taken from where the field's corners appear
  // in the picture.
  MeasureFrame();
  if (Light) Light->GetNode().SetLocalEulerAngles(_lightAngles * Vec3(1, _isRightPlayer ? -1 : 1, 1));
  // Stored counting from 1: index 0 is saved as `Camera1`.
  G::Preferences().SetString(kCameraModeKey, fmt::format("Camera{}", index + 1));
}

void CameraController::ChangeToNextCameraMode() {
  // Wraps round to the first: with 3 valid cameras, mode 2 is followed by (2 + 1) % 3 = 0.
  ChangeMode(static_cast<CameraMode>((static_cast<int>(_cameraMode) + 1) % GameCameraRule::Data.ValidCameraCount));
}

void CameraController::SetBillboardCarmeraEnabled() {
  if (_preset) _preset->BillboardCamera->SetEnabled(G::Config().ShowBillboardInGame);
}

void CameraController::CleanToRestartRetry() {
  if (!_preset) return;
  _lookAt.Kill();
  Motions.CancelCameraMotion();
  _preset->GetNode().SetPosition({});
}

Rect CameraController::MoveBounds() const {
  const GameCameraRule& rule = GameCameraRule::Data;
  Rect bounds = Rect::FromMinMax({rule.CameraMoveClampValueXMin, rule.CameraMoveClampValueZMin},
                                 {rule.CameraMoveClampValueXMax, rule.CameraMoveClampValueZMax});
  if (_isOneGuardTowerMode) {
    bounds = Rect::FromMinMax(
        {rule.CameraMoveClampValueXMinForOneTowerTutorial, rule.CameraMoveClampValueZMinForOneTowerTutorial},
        {rule.CameraMoveClampValueXMaxForOneTowerTutorial, rule.CameraMoveClampValueZMaxForOneTowerTutorial});
  }
  // Mirrors the bounds in x. The old greatest x, negated, is the new least, and the width stays:
  // -10 to 30 becomes -30 to 10.
  if (_isRightPlayer) bounds.X = -bounds.XMax();
  return bounds;
}

void CameraController::MoveBy(Vec3 direction) {
  if (_preset) SetPosition(_preset->GetNode().Position() + Vec3(direction.x, 0, direction.z));
}

// Ignored while a pin transition runs, which would otherwise compete for the rig. With the
// developer's controls switched on, neither limit applies.
void CameraController::SetPosition(Vec3 destination) {
  if (!_preset || _pinTransition || destination == _preset->GetNode().Position()) return;
  if (!GameCameraRule::Data.UseCameraControlUi) {
    const Rect bounds = MoveBounds();
    destination.x = Clamp(destination.x, bounds.X, bounds.XMax());
    destination.z = Clamp(destination.z, bounds.Y, bounds.YMax());
    // Searches from the present place towards the clamped one. Only x and z are changed there, so
    // the rig keeps its height.
    if (_field && _frame) destination = FurthestInView(*_field, *_frame, _preset->GetNode().Position(), destination);
  }
  _preset->GetNode().SetPosition(destination);
}

void CameraController::KeepInView(Rect field) {
  _field = field;
  MeasureFrame();
}

std::array<Vec3, 4> CameraController::CornersOnScreen(const Rect& field, Vec3 rigPosition) const {
  // The rig only moves the cameras, so moving it is seeing the ground moved the other way.
  const Vec3 shift = rigPosition - _preset->GetNode().Position();
  std::array<Vec3, 4> corners;
  int i = 0;
  for (const Vec2& corner : {field.Min(), field.Max(), Vec2(field.X, field.YMax()), Vec2(field.XMax(), field.Y)}) {
    corners[i++] = _preset->MainCamera->WorldToScreenPoint(Vec3(corner.x, 0, corner.y) - shift);
  }
  return corners;
}

// Needs both the preset and the field, and runs when either is set, so they may come in any order.
// When there is no frame, `SetPosition` holds to the bounds alone.
void CameraController::MeasureFrame() {
  _frame.reset();
  if (!_preset || !_field) return;
  Vec2 least(std::numeric_limits<float>::infinity()), most(-least);
  for (const Vec3& onScreen : CornersOnScreen(*_field, {})) {
    // A corner that is not in front of the camera has no usable place on the screen, so no frame
    // is set.
    if (onScreen.z <= 0) return;
    least = glm::min(least, Vec2(ScreenToCanvas(onScreen)));
    most = glm::max(most, Vec2(ScreenToCanvas(onScreen)));
  }
  _frame = Rect::FromMinMax(least - FrameRoom, most + FrameRoom);
}

// The distance of the worst corner from the frame, 0 when all are inside. A corner 3 beyond the
// right edge and 4 beyond the top counts as 5.
float CameraController::OverflowAt(const Rect& field, const Rect& frame, Vec3 rigPosition) const {
  float overflow = 0;
  for (const Vec3& onScreen : CornersOnScreen(field, rigPosition)) {
    // Infinity is more than any finite overflow, so a move that puts a corner behind the camera is
    // refused.
    if (onScreen.z <= 0) return std::numeric_limits<float>::infinity();
    const Vec2 onCanvas(ScreenToCanvas(onScreen));
    overflow = std::max({overflow, Distance(onCanvas, glm::clamp(onCanvas, frame.Min(), frame.Max()))});
  }
  return overflow;
}

// One axis after the other, so that a move along an edge of the frame slides instead of stopping.
Vec3 CameraController::FurthestInView(const Rect& field, const Rect& frame, Vec3 from, Vec3 to) const {
  constexpr int kHalvings = 16;
  Vec3 at = from;
  // Indices 0 and 2 are x and z. The second axis starts from where the first one ended.
  for (const int axis : {0, 2}) {
    Vec3 end = at;
    end[axis] = to[axis];
    // Measured at the present place, not fixed at 0, so a rig that a glide has already taken out
    // of the frame can still move as long as it gets no worse.
    const float allowed = OverflowAt(field, frame, at);
    if (OverflowAt(field, frame, end) <= allowed) {
      at = end;
      continue;
    }
    // Along a straight move the overflow falls and then rises, so the moves that keep within it are one stretch.
    float inside = 0, outside = 1;
    // `inside` always fits, since a share of 0 is the present place, and `outside` never does.
    // After 16 halvings they are 1/65536 of the move apart.
    for (int i = 0; i < kHalvings; ++i) {
      const float middle = (inside + outside) / 2;
      (OverflowAt(field, frame, Lerp(at, end, middle)) <= allowed ? inside : outside) = middle;
    }
    // Uses the share that is known to fit, not the last one tried.
    at = Lerp(at, end, inside);
  }
  return at;
}

void CameraController::LookAt(Vec3 targetPosition, float duration) {
  if (!_preset) return;
  Motions.CancelCameraMotion();
  const Node& eye = _preset->MainCamera->GetNode();
  // Finds the ground in the middle of the picture. A miss returns before `_lookAt` is killed, so
  // an earlier glide carries on.
  const auto hit = Raycast({eye.Position(), eye.Forward()}, Layers::Mask(Layers::kGround));
  if (!hit) return kLog.GameError("LookAt", "CameraController LookAt Failed : Failed to raycast.");
  Node& rig = _preset->GetNode();
  _lookAt.Kill();
  // The rig moves by the difference on the ground: with the middle at x = 5 and the target at x =
  // 8 it goes 3 along x, whatever its own position.
  _lookAt = Tweens::Move(rig, rig.Position() + targetPosition - hit->Point, duration);
}

// Only the developer's pins make a transition, and while one runs neither another pin nor unpinning is taken.
void CameraController::SetCameraTraceUnit(const UnitObject* unit) {
  if (_pinTransition) return;
  _traceUnitObject = unit;
  _pinTransition.reset();
  if (!GameCameraRule::Data.UseCameraControlUi || !_preset) return;
  // The end is worked out once, from where the unit is now. What it moves in the meantime is made
  // up when following starts.
  if (const auto position = TracedPosition()) _pinTransition = PinTransition{RigPositionFor(*position)};
}

std::optional<Vec3> CameraController::TracedPosition() const {
  if (!_traceUnitObject || _traceUnitObject->IsDeadOrDespawned()) return std::nullopt;
  const BattleVisuals* visuals = BattleVisuals::Current();
  // Prefers the place where the unit is drawn, and uses the simulation's position when there are
  // no visuals.
  return visuals ? visuals->AnchorOf(_traceUnitObject.Get()).Position() : _traceUnitObject->Position;
}

Vec3 CameraController::RigPositionFor(Vec3 pinPosition) const {
  // The factor drops the height difference, so the rig stays at its own height.
  return _preset->GetNode().Position() + (pinPosition - _preset->GetPinPosition()) * Vec3(1, 0, 1);
}

void CameraController::CenterOn(Vec3 point, float share) {
  if (_preset) _preset->GetNode().SetPosition(Lerp(_preset->GetNode().Position(), RigPositionFor(point), share));
}

// A skill's trace moves the rig itself, at its own pace. Only the developer's pins are followed from here.
void CameraController::OnAfterFrame() {
  if (!GameCameraRule::Data.UseCameraControlUi) return;
  // The step that takes the time past 1 still runs. The next frame drops the transition and
  // centres on the unit directly.
  if (_pinTransition && _pinTransition->ControlTime <= 1) return AdvancePinTransition();
  _pinTransition.reset();
  if (const auto position = TracedPosition()) return CenterOn(*position);
  // The unit is gone, so it is forgotten.
  _traceUnitObject = nullptr;
}

void CameraController::AdvancePinTransition() {
  if (!_pinTransition) return;
  auto& transition = *_pinTransition;
  transition.ControlTime += G::Time().DeltaTime() / GameCameraRule::Data.TransitionTime;
  // `smoothstep` clamps its input, so a time beyond 1 gives a share of exactly 1 and the last step
  // lands on the end.
  const float share = glm::smoothstep(0.0f, 1.0f, glm::smoothstep(0.0f, 1.0f, transition.ControlTime));
  Node& rig = _preset->GetNode();
  // The share is of the distance still left, not of the whole way: at half time it is 0.5, which
  // halves what remains in that one frame.
  rig.SetPosition(Lerp(rig.Position(), transition.End, share));
}

}  // namespace velmor
