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
  ~TweenManager() { ReleaseAll(); }

  // Each gives back what it was given.
  Tween RegisterTweener(Tween tween) { return Keep(_tweeners, std::move(tween)); }
  Sequence RegisterSequence(Sequence sequence) { return Keep(_sequences, std::move(sequence)); }

  // These stop each where it is, without its completion.
  void ReleaseTweeners() { Release(_tweeners); }
  void ReleaseSequences() { Release(_sequences); }
  void ReleaseAll() {
    ReleaseTweeners();
    ReleaseSequences();
  }
  // Stops the one sequence, if it still plays, and forgets it.
  void RemoveSequence(const Sequence& sequence) {
    sequence.Kill();
    std::erase(_sequences, sequence);
  }

 private:
  template <class T>
  static T Keep(std::vector<T>& list, T tween) {
    // What ended by itself needs no stopping.
    std::erase_if(list, [](const T& other) { return other.IsDone(); });
    return list.emplace_back(std::move(tween));
  }

  template <class T>
  static void Release(std::vector<T>& list) {
    for (const T& tween : std::exchange(list, {})) tween.Kill();
  }

  std::vector<Tween> _tweeners;
  std::vector<Sequence> _sequences;
};

}  // namespace velmor
