// The finger that shows a drag, over and over: it hovers, presses, moves, lets go and vanishes. It carries the outline
// of the card that it is dragging. Its own node stays active, and `Hand` is what comes and goes.
#pragma once

#include <functional>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class GuideGesture : public Component {
 public:
  VELMOR_COMPONENT(GuideGesture, Component, Hand, FingerReleased, FingerPressed, ChampionSlot, SpellSlot,
                   UltimateSpellSlot)

  // On the canvas.
  struct Path {
    Vec2 Start{0};
    Vec2 Destination{0};
  };

  struct Guide {
    // Asked before every repetition and on every frame of it, since units and the camera move. Without an answer the
    // repetition is left out, or cut short.
    std::function<std::optional<Path>()> FindPath;
    // One of the three outlines, or none.
    Ref<Node> Frame;
    float AniTime = 0;
    float DelayTime = 0;
  };

  Ref<Node> Hand, FingerReleased, FingerPressed, ChampionSlot, SpellSlot, UltimateSpellSlot;

  // Replaces the running guide.
  void Show(Guide guide);
  void Hide();
  // The drag being shown, as it is at this frame. None between two repetitions.
  const std::optional<Path>& ShownPath() const { return _path; }

 private:
  Task ProcessGuide(Guide guide);
  Task ProcessDrag(Guide guide);
  // Moves the hand from the start towards the destination over `seconds`, or holds it on the destination. Ends the
  // repetition when there is no longer anywhere to point.
  Tween Follow(std::function<std::optional<Path>()> findPath, float seconds, bool isMoving);
  void SetPressed(const Ref<Node>& frame, bool isPressed);
  void HideHand();

  Task _task;
  Tween _move;
  std::optional<Path> _path;
};

}  // namespace velmor
