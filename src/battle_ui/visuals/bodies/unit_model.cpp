/*
 * A request only fills `_next`. PlayRequested empties it and starts the clip, which then stays in
 * `_current`, so that SlowDown and Resume know whose speed to change.
 */
#include "battle_ui/visuals/bodies/unit_model.h"

#include "engine/animation/tweens.h"
#include "resources/constants.h"

namespace velmor {
namespace {

constexpr float kWalkFadeSeconds = 0.3f;

}  // namespace

void UnitModel::PlayRequested(bool isUnitGone) {
  if (!_next) return;
  AnimationInfo info = std::move(*_next);
  _next.reset();
  // The request is used up by now, so a refused clip is dropped, not tried again, and the running
  // one plays on.
  if (!Animation->GetClip(info.AnimationName) || (isUnitGone && !info.ForcePlay)) return;
  if (_current) {
    const std::string_view walk = Constant::Asset::AnimationName::Walk;
    const bool involvesWalk = info.AnimationName == walk || _current->AnimationName == walk;
    Animation->CrossFade(info.AnimationName, involvesWalk ? kWalkFadeSeconds : 0);
  } else {
    Animation->Play(info.AnimationName);
  }
  Animation->SetClipSpeed(info.AnimationName, info.Speed);
  _current = std::move(info);
}

void UnitModel::StopAnimation() {
  _next.reset();
  _current.reset();
  Animation->Stop();
}

void UnitModel::SlowDown(float speed, float seconds) {
  _slowDown.Kill();
  if (!_current) return;
  // Only the clip that runs now: one that starts during the pause keeps its own speed.
  velmor::Animation& animation = *Animation;
  // Copied, since `_current` may be replaced while the tween still runs.
  const std::string name = _current->AnimationName;
  const float from = animation.ClipSpeed(name);
  // Only a real slowing takes time: from 1 to 0.2 lasts `seconds`, but from 0.1 to 0.2 takes 0.
  _slowDown =
      Tweens::To(
          animation, [&animation, name] { return animation.ClipSpeed(name); },
          [&animation, name](float value) { animation.SetClipSpeed(name, value); }, speed, speed < from ? seconds : 0)
          .SetEase(Ease::Linear);
}

void UnitModel::Resume() {
  _slowDown.Kill();
  if (_current) Animation->SetClipSpeed(_current->AnimationName, _current->Speed);
}

}  // namespace velmor
