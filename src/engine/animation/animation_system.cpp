#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/tween_state.h"
#include "engine/scene/asset_source.h"

namespace velmor {

void AnimationSystem::Add(Animation& animation) {
  if (std::ranges::find(_animations, &animation, &Ref<Animation>::Get) == _animations.end()) {
    _animations.push_back(&animation);
  }
}

void AnimationSystem::Update(float seconds) {
  UpdateTweens(seconds);
  UpdateClips(seconds);
}

void AnimationSystem::UpdateTweens(float seconds) {
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (!tween.IsNested) tween.Advance(seconds);
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsNested || tween->IsKilled(); });
}

void AnimationSystem::UpdateClips(float seconds) {
  for (size_t i = 0, count = _animations.size(); i < count; ++i) {
    Animation* animation = _animations[i].Get();
    if (animation && animation->IsPlaying() && animation->IsActiveAndEnabled()) animation->Advance(seconds);
  }
  std::erase_if(_animations, [](const Ref<Animation>& animation) { return !animation || !animation->IsPlaying(); });
}

const AnimationSystem::ClipList& AnimationSystem::LoadClips(const std::string& name) {
  if (const auto known = _clipFiles.find(name); known != _clipFiles.end()) return known->second;
  const std::string file = name + ".clip";
  ClipList clips;
  for (Clip& clip : ReadClips(file, _assets.Require(file)))
    clips.push_back(std::make_shared<const Clip>(std::move(clip)));
  return _clipFiles[name] = std::move(clips);
}

}  // namespace velmor
