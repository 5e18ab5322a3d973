// How a dialog enters and leaves: its backdrop fades while its body slides, pops or fades.
#pragma once

#include "core/records/enum_table.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace velmor {

class Image;

VELMOR_ENUM(DialogTransition, int, None, MoveFromLeft, MoveFromRight, MoveFromTop, MoveFromBottom, StickOut, Fade);

class DialogAnimator {
 public:
  DialogAnimator() = default;
  // Takes the body's position and the backdrop's alpha as they are now for the shown ones. Either may be null.
  DialogAnimator(DialogTransition transition, Node* body, Image* backdrop);

  // Each gives the body's tween, which is empty when there is nothing to wait for.
  Tween Enter();
  Tween Leave();
  void Stop() const;

 private:
  Tween MoveBodyIn() const;
  Tween MoveBodyOut() const;
  Vec2 HiddenPosition() const;
  Vec2 OvershootPosition() const;

  DialogTransition _transition = DialogTransition::None;
  Ref<Node> _body;
  Ref<Image> _backdrop;
  Vec2 _shownPosition{0};
  float _backdropAlpha = 0;
  Tween _bodyTween;
  Tween _backdropTween;
};

}  // namespace velmor
