/*
 * Advances tweens and then playing clips, and caches parsed clip files. Both lists are walked by
 * index up to a count taken beforehand, since callbacks may append to them, and finished entries
 * are erased after the walk, when no index depends on them.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/tween_state.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/scene_loader.h"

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
    // A reference to the tween itself, not to its slot, since a callback that adds a tween may
    // move the vector's storage.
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

void AnimationSystem::KillTweens() {
  // A tween's `OnKill` may start another, which is killed as well.
  while (std::ranges::any_of(_tweens, [](const auto& tween) { return !tween->IsKilled(); })) {
    // Iterates over a copy, because `Kill` may append to `_tweens`. The killed ones stay listed
    // until the next `UpdateTweens`.
    for (const auto& tween : std::vector(_tweens)) tween->Kill();
  }
}

const AnimationSystem::ClipList& AnimationSystem::LoadClips(const std::string& name) {
  if (const auto known = _clipFiles.find(name); known != _clipFiles.end()) return known->second.Clips;
  const std::string file = name + ".clip";
  ClipList clips;
  for (Clip& clip : ReadClips(file, _assets.Require(file)))
    clips.push_back(std::make_shared<const Clip>(std::move(clip)));
  // Stored once the whole file has been read, so a failure leaves no entry. The reference stays
  // good while other files are added, as map entries do not move.
  return (_clipFiles[name] = {std::move(clips), SceneNumberNow()}).Clips;
}

void AnimationSystem::ForgetClips(int sceneNumber) {
  std::erase_if(_clipFiles, [&](const auto& known) { return known.second.SceneNumber == sceneNumber; });
}

}  // namespace velmor
