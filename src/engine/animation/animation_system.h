// Moves the tweens and the playing clips on once a frame, each in the order in which they were started, and keeps the
// clip files that have been read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ref.h"
#include "core/service.h"

namespace velmor {

class Animation;
class AssetSource;
class TweenState;
struct Clip;

class AnimationSystem : public Referable {
 public:
  using ClipList = std::vector<std::shared_ptr<const Clip>>;

  explicit AnimationSystem(AssetSource& assets) : _assets(assets) {}

  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void Add(Animation& animation);

  // What is started meanwhile waits for the next frame.
  void Update(float seconds);
  // Drops every tween without a callback, for when the program ends.
  void Clear() { _tweens.clear(); }
  // Stops every running tween where it is, as `Tween::Kill` does, for when a whole screen is left at once.
  void KillTweens();

  // By the file's name without ".clip". Throws `ContentError`.
  const ClipList& LoadClips(const std::string& name);
  // Those first read for that scene (`SceneLoader`). What still plays keeps its clips.
  void ForgetClips(int sceneNumber);

 private:
  void UpdateTweens(float seconds);
  void UpdateClips(float seconds);

  AssetSource& _assets;
  std::vector<std::shared_ptr<TweenState>> _tweens;
  std::vector<Ref<Animation>> _animations;
  struct ClipFile {
    ClipList Clips;
    int SceneNumber;
  };

  std::map<std::string, ClipFile> _clipFiles;
};

namespace G {
inline AnimationSystem& Animations() { return Installed<AnimationSystem>::Get(); }
}  // namespace G

}  // namespace velmor
