#include "battle_ui/visuals/bodies/unit_model.h"

#include "engine/animation/tweens.h"
#include "resources/constants.h"

namespace velmor {
namespace {

constexpr float kWalkFadeSeconds = 0.3f;
// Too short to blunt a blow, and long enough that no limb jumps.
constexpr float kCutSeconds = 0.05f;

}  // namespace

void UnitModel::PlayRequested(bool isUnitGone) {
  if (!_next) return;
  AnimationInfo info = std::move(*_next);
  _next.reset();
  if (!Animation->GetClip(info.AnimationName) || (isUnitGone && !info.ForcePlay)) return;
  if (_current) {
    const std::string_view walk = Constant::Asset::AnimationName::Walk;
    const bool involvesWalk = info.AnimationName == walk || _current->AnimationName == walk;
    Animation->CrossFade(info.AnimationName, involvesWalk ? kWalkFadeSeconds : kCutSeconds);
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
  const float own = _current ? _current->Speed : 1;
  if (own <= 0) return;
  _slowDown = Tweens::Field(*Animation, Animation->Speed, speed / own, speed < own ? seconds : 0).SetEase(Ease::Linear);
}

void UnitModel::Resume() {
  _slowDown.Kill();
  Animation->Speed = 1;
}

}  // namespace velmor
