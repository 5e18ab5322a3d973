// How a dialog enters and leaves: its backdrop fades while its body slides, pops or fades.
#pragma once

#include <functional>

#include "core/records/enum_table.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace velmor {

class Image;

VELMOR_ENUM(DialogTransition, int, None, MoveFromLeft, MoveFromRight, MoveFromTop, MoveFromBottom, StickOut, Fade);

// Its tweens' handlers go with it, so it stays in its dialog and is not moved once it has played.
class DialogAnimator : public Referable {
 public:
  // Told once how the body's way in or out ended: completed, or cut short.
  using Ended = std::function<void(bool completed)>;

  DialogAnimator() = default;
  // Takes the body's position and the backdrop's alpha as they are now for the shown ones. Either may be null.
  DialogAnimator(DialogTransition transition, Node* body, Image* backdrop);

  // Each tells `ended` once however the body's tween ends, and at once when there is nothing to wait for. A tween cut
  // short by anyone but this animator, as when every tween on screen is stopped, first puts what it moves where it
  // was going, so that a dialog is never left half in; `Stop`, and the next way in or out, leave it where it is.
  void Enter(Ended ended);
  void Leave(Ended ended);
  void Stop();

 private:
  Tween MoveBodyIn() const;
  Tween MoveBodyOut() const;
  void PlaceBody(bool isShown) const;
  void PlaceBackdrop(bool isShown) const;
  Vec2 HiddenPosition() const;
  Vec2 OvershootPosition() const;
  Tween Track(const Tween& tween, void (DialogAnimator::*place)(bool) const, bool isShown, Ended ended = {});

  DialogTransition _transition = DialogTransition::None;
  Ref<Node> _body;
  Ref<Image> _backdrop;
  Vec2 _shownPosition{0};
  float _backdropAlpha = 0;
  Tween _bodyTween;
  Tween _backdropTween;
  bool _isStopping = false;
};

}  // namespace velmor
