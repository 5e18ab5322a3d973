/*
 * Moves the preset's nodes with tasks that step once a frame and with tweens. They work on
 * different levels so that they can overlap: a trace and a shake move the rig, the opening walk
 * and the shock wave's tremor use the Walk node, and a zoom moves the main camera beneath. Zoom,
 * trace, opening and shake each keep a handle, through which a new start stops the one before. The
 * start methods do not test CameraMotionOff, so a caller has to.
 */
#include "battle_ui/camera/camera_motions.h"

#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "core/log.h"
#include "core/time/active_timer.h"
#include "core/time/frame_time.h"
#include "engine/animation/tweens.h"
#include "engine/render/cameras/filters.h"
#include "engine/scene/hierarchy.h"

namespace velmor {
namespace {

constexpr Logger kLog("CameraMotions");
constexpr float kDesignAspect = 16.0f / 9;
constexpr float kOpeningSeconds = 4;

struct CurveKey {
  float Time, Value, InTangent, OutTangent;
};

// Cubic Hermite segments between the keys.
float Evaluate(std::span<const CurveKey> keys, float time) {
  // The keys must be sorted by time and not empty. This finds the first key later than `time`, so
  // the segment below has a span above zero, and times outside the keys get the nearest end's
  // value.
  const auto right = std::ranges::upper_bound(keys, time, {}, &CurveKey::Time);
  if (right == keys.begin()) return keys.front().Value;
  if (right == keys.end()) return keys.back().Value;
  const CurveKey& left = *std::prev(right);
  const float span = right->Time - left.Time;
  const float t = (time - left.Time) / span;
  // Tangents are slopes in value per second, hence the factor `span`. Half-way through a segment
  // this gives the mean of both values plus span * (OutTangent - InTangent) / 8.
  return LerpUnclamped(left.Value, right->Value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * ((1 - t) * left.OutTangent - t * right->InTangent);
}

// Three rounds of the four corners, each smaller than the last, and back.
Tween HitShake(Node& rig, float size, float duration) {
  constexpr Vec3 kCorners[] = {{-1, 1, 0}, {-1, -1, 0}, {1, 1, 0}, {1, -1, 0}};
  constexpr float kRounds[] = {1, 0.66f, 0.33f};
  // Twelve corner moves and the one back share the duration: 1.3 seconds gives 0.1 to each.
  const float step = duration / (std::size(kCorners) * std::size(kRounds) + 1);
  const Vec3 start = rig.Position();
  const Sequence shake = Tweens::Sequence(&rig);
  for (const float round : kRounds) {
    for (const Vec3& corner : kCorners) shake.Append(Tweens::Move(rig, start + corner * size * round, step));
  }
  return shake.Append(Tweens::Move(rig, start, step));
}

void Sweep(Component& filter, float& value, float from, float seconds) {
  filter.SetEnabled(true);
  value = from;
  // Also when the sweep is stopped half-way, as the way home stops it: a frozen distortion would stay on the picture.
  Tweens::Field(filter, value, 1, seconds).OnKill(&filter, [&filter] { filter.SetEnabled(false); });
}

}  // namespace

void CameraMotions::DisbleCameraMotion() {
  CameraMotionOff = true;
  CancelCameraMotion();
}

void CameraMotions::CancelCameraMotion() {
  StopZoomCameraMotion();
  StopTraceCameraMotion();
  StopShakeCameraMotion();
}

void CameraMotions::ZoomCamera(const CameraMotionDescZoom& zoom) {
  if (!_camera.Preset()) return;
  StopZoomCameraMotion();
  _zoom = _camera.StartTask(ProcessZoom(zoom));
}

// Also undoes what a finished zoom has left, as the way out only approaches the start.
void CameraMotions::StopZoomCameraMotion() {
  if (!_zoom.State()) return;
  // The handle is emptied so that a second call returns above instead of pulling the camera back
  // again.
  std::exchange(_zoom, {}).Stop();
  _camera.Preset()->RestorePosition();
}

// Takes the description by value, because the task lives on after the call that started it.
Task CameraMotions::ProcessZoom(CameraMotionDescZoom zoom) {
  const Node& eye = _camera.Preset()->MainCamera->GetNode();
  const Vec3 nearest = eye.Position() + eye.Forward() * zoom.Delta;
  // Too deep a zoom is dropped whole, not shortened: with a limit of 30, a Delta of 20 is refused
  // at 45 from the pin, where 25 would remain, but runs at 60.
  if (Distance(nearest, _camera.Preset()->GetPinPosition()) <= GameCameraRule::Data.ZoomInLimit) co_return;
  co_await ProcessDolly(zoom.Delta, zoom.ZoomInDuration);
  if (zoom.DelayTime > 0) co_await WaitForSecondsOnFixedStep(zoom.DelayTime);
  if (zoom.ZoomOutDuration > 0) {
    co_await ProcessDolly(-zoom.Delta, zoom.ZoomOutDuration);
  } else {
    _camera.Preset()->RestorePosition();
  }
}

// Under the rig, so that a trace can move that meanwhile.
Task CameraMotions::ProcessDolly(float distance, float seconds) {
  const Ref<Node> eye = &_camera.Preset()->MainCamera->GetNode();
  const Vec3 target = eye->LocalPosition() + eye->LocalRotation() * kForward * distance;
  for (const ActiveTimer timer(TimerUpdateType::Update, seconds); timer.Active(); co_await NextFrame{}) {
    // Covers a share of the remaining way each frame, so it slows down and does not quite arrive:
    // after one second about 63 percent is done, after two about 86.
    eye->SetLocalPosition(Lerp(eye->LocalPosition(), target, G::Time().DeltaTime()));
  }
}

void CameraMotions::TraceCamera(const CameraMotionDescTraceActor& trace, const UnitObject& unit) {
  if (!_camera.Preset()) return;
  StopTraceCameraMotion();
  // Comes after the stop, which clears the traced unit, and before the task, whose steps read that
  // unit's position.
  _camera.SetCameraTraceUnit(&unit);
  _trace = _camera.StartTask(ProcessTrace(trace));
}

void CameraMotions::StopTraceCameraMotion() {
  // A finished trace has already let its unit go, so clearing here again could drop one that was
  // pinned since.
  if (!_trace.IsRunning()) return;
  _trace.Stop();
  _camera.SetCameraTraceUnit(nullptr);
}

Task CameraMotions::ProcessTrace(CameraMotionDescTraceActor trace) {
  co_await ProcessTraceStep(trace.FocusingDuration);
  co_await ProcessTraceStep(trace.TraceDuration);
  _camera.SetCameraTraceUnit(nullptr);
}

// The duration is also the share of the way that is covered in each frame.
Task CameraMotions::ProcessTraceStep(float seconds) {
  for (const ActiveTimer timer(TimerUpdateType::Update, seconds); timer.Active(); co_await NextFrame{}) {
    const std::optional<Vec3> position = _camera.TracedPosition();
    if (!position) break;
    _camera.CenterOn(*position, seconds);
  }
}

void CameraMotions::Shake(CameraShakeType type, float size, float duration) {
  if (!_camera.Preset()) return;
  StopShakeCameraMotion();
  if (type != CameraShakeType::Hit && type != CameraShakeType::Random) {
    return kLog.GameErrorFormat("Shake", "Invalid shake type.", "CameraShakeType={0}", EnumName(type));
  }
  Node& rig = _camera.Preset()->GetNode();
  // A hit moves the rig in x and y only, a random shake on all three axes, with a vibrato of 5 for
  // half a second.
  _shakeSequence = type == CameraShakeType::Hit
                       ? HitShake(rig, size, duration)
                       : Tweens::Shake(rig, duration, {.Strength = Vec3(size), .Vibrato = ToInt(duration * 10)});
}

void CameraMotions::StopShakeCameraMotion() {
  if (!_shakeSequence.IsPlaying()) return;
  _shakeSequence.Kill();
  // Nothing else would ever bring the rig back to the ground.
  _camera.Preset()->GetNode().SetLocalPositionY(0);
}

void CameraMotions::PlayShockWave(float duration) {
  constexpr float kGlowFrom = -0.1f, kTremorDelay = 0.3f, kTremorSeconds = 0.3f;
  if (!_camera.Preset()) return;
  const Node& eye = _camera.Preset()->MainCamera->GetNode();
  auto& wave = eye.Require<ShockWaveFilter>();
  auto& glow = eye.Require<GlowFilter>();
  // The sweeps and the tremor keep no handle, so CancelCameraMotion does not end them. The tremor
  // runs from 0.3 to 0.6 seconds whatever the duration.
  Sweep(wave, wave.Progress, 0, duration);
  Sweep(glow, glow.Precision, kGlowFrom, duration);
  // Not on the rig itself, where a shake that is still under way would leave it off its place.
  Tweens::Shake(_camera.Preset()->Walk->GetNode(), kTremorSeconds, {.Strength = Vec3(0.5f), .Vibrato = 20})
      .SetDelay(kTremorDelay);
}

void CameraMotions::PlayGameStartCameraWalk(bool isLeft) {
  if (!_camera.Preset()) return;
  const char* left = _camera.IsOneGuardTowerMode() ? "OneTowerCameraWalk_Start_Left" : "CameraWalk_Start_Left";
  Animation& walk = *_camera.Preset()->Walk;
  walk.Stop();
  walk.Play(isLeft ? left : "CameraWalk_Start_Right");
  _opening.Stop();
  _opening = _camera.StartTask(ProcessOpeningFieldOfView());
}

Task CameraMotions::ProcessOpeningFieldOfView() {
  const Ref<CameraPreset> preset = _camera.Preset();
  const float desired = preset->AuthoredFieldOfView();
  // A picture narrower than 16:9 gets a wider angle: an authored 40 becomes about 53.3 at 4:3.
  const float adjusted = desired * kDesignAspect / preset->MainCamera->Aspect();
  // For 40 at 16:9 the angle starts at 80, reaches 40 after 2.5 seconds, overshoots to 40.8 and
  // settles at 40.
  const CurveKey curve[] = {{0, 2 * desired, -6.667f, 1.225f},
                            {2.5f, adjusted, -7.6f, 1.09f},
                            {2.87f, adjusted * 1.02f, 1.09f, -0.35f},
                            {kOpeningSeconds, adjusted, -0.35f, 0}};
  for (const ActiveTimer timer(TimerUpdateType::Update, kOpeningSeconds); timer.Active(); co_await NextFrame{}) {
    preset->SetFieldOfView(Evaluate(curve, timer.ElapsedTime()));
  }
  // The loop's last frame falls short of the end, so the final value is set outright.
  preset->SetFieldOfView(adjusted);
}

}  // namespace velmor
