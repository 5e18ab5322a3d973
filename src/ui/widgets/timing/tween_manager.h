// The tweens and sequences that one page, bar or dialog has started, so that it can stop them all at once. The owner
// keeps one as a member, and whatever is still running is killed with it.
#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace velmor {

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() { Clear(); }

  // Gives the tween back.
  Tween Register(Tween tween) {
    std::erase_if(_tweens, [](const Tween& other) { return other.IsDone(); });
    return _tweens.emplace_back(std::move(tween));
  }

  // Stops each where it is.
  void Clear() {
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
  }

 private:
  std::vector<Tween> _tweens;
};

}  // namespace velmor
