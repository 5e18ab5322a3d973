/*
 * Plays a dialog in and out with two tweens side by side, one for the body and one for the
 * backdrop's alpha; only the body's tells `ended`. `Enter` and `Leave` first stop what is still
 * playing, then start new tweens through `Track`, whose kill handler settles an interrupted node
 * before it reports. The position and alpha read by the constructor are what the movements are
 * measured from, so the dialog must stand as it should look when it is built.
 */
#include "ui/dialogs/dialog_animator.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"

namespace velmor {
namespace {

constexpr float kBackdropSeconds = 0.3f;
constexpr float kFadeSeconds = 1.2f;
constexpr float kTravelSeconds = 0.15f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kOvershoot = 30;
constexpr float kEnterScale = 1.15f;
constexpr float kLeaveScale = 1.1f;
// A sliding body starts one whole canvas away, which takes it off the screen.
constexpr Vec2 kCanvasSize{1280, 720};

// Toward the edge that the dialog comes from.
Vec2 Outward(DialogTransition transition) {
  switch (transition) {
    case DialogTransition::MoveFromLeft:
      return {-1, 0};
    case DialogTransition::MoveFromRight:
      return {1, 0};
    case DialogTransition::MoveFromTop:
      return {0, 1};
    // `MoveFromBottom` comes here. `StickOut` and `Fade` never ask for a direction, and `None`
    // keeps no body to move.
    default:
      return {0, -1};
  }
}

}  // namespace

DialogAnimator::DialogAnimator(DialogTransition transition, Node* body, Image* backdrop) : _transition(transition) {
  // With neither node kept, `Enter` and `Leave` find nothing to play and report at once.
  if (transition == DialogTransition::None) return;
  _body = body;
  _backdrop = backdrop;
  if (body) _shownPosition = body->AnchoredPosition();
  if (backdrop) _backdropAlpha = backdrop->Alpha();
}

void DialogAnimator::Enter(Ended ended) {
  // An earlier movement still under way is cut here, and its own `ended` hears false before the
  // new one starts.
  Stop();
  if (_backdrop) {
    _backdrop->SetAlpha(0);
    _backdropTween =
        Track(Tweens::Fade(*_backdrop, _backdropAlpha, kBackdropSeconds), &DialogAnimator::PlaceBackdrop, true);
  }
  // `ended` is copied into the tween, so it can still be called below when there is no body.
  _bodyTween = _body ? Track(MoveBodyIn(), &DialogAnimator::PlaceBody, true, ended) : Tween();
  // Last, since the dialog may go on at once into its way out.
  if (_bodyTween.IsDone()) ended(true);
}

void DialogAnimator::Leave(Ended ended) {
  Stop();
  if (_backdrop) {
    // Fades from the alpha of the moment, so leaving halfway through the way in does not jump.
    _backdropTween = Track(Tweens::Fade(*_backdrop, 0, kBackdropSeconds), &DialogAnimator::PlaceBackdrop, false);
  }
  // A body that is not active on screen has no way out to show, so the dialog need not wait for
  // one.
  const bool isMoving = _body && _body->ActiveInHierarchy();
  _bodyTween = isMoving ? Track(MoveBodyOut(), &DialogAnimator::PlaceBody, false, ended) : Tween();
  if (_bodyTween.IsDone()) ended(true);
}

void DialogAnimator::Stop() {
  // Killing a tween runs its handler, which may call `Stop` again through `ended`. Putting back
  // the former value instead of false keeps the outer call's flag up for its second kill.
  const bool wasStopping = std::exchange(_isStopping, true);
  _bodyTween.Kill();
  _backdropTween.Kill();
  _isStopping = wasStopping;
}

Tween DialogAnimator::Track(const Tween& tween, void (DialogAnimator::*place)(bool) const, bool isShown, Ended ended) {
  return tween.OnKill(this, [this, place, isShown, ended = std::move(ended)](bool completed) {
    // Settles the node before `ended` is told, so the dialog finds it in its final place. A
    // completed tween is already there.
    if (!completed && !_isStopping) (this->*place)(isShown);
    if (ended) ended(completed);
  });
}

void DialogAnimator::PlaceBody(bool isShown) const {
  // The tween can end after its node has gone.
  Node* body = _body.Get();
  if (!body) return;
  if (_transition == DialogTransition::Fade) {
    if (auto* group = body->GetComponent<CanvasGroup>()) group->Alpha = isShown ? 1 : 0;
  } else if (_transition == DialogTransition::StickOut) {
    body->SetLocalScale(isShown ? 1 : 0);
  } else {
    body->SetAnchoredPosition(isShown ? _shownPosition : HiddenPosition());
  }
}

void DialogAnimator::PlaceBackdrop(bool isShown) const {
  if (Image* backdrop = _backdrop.Get()) backdrop->SetAlpha(isShown ? _backdropAlpha : 0);
}

Tween DialogAnimator::MoveBodyIn() const {
  Node& body = *_body;
  if (_transition == DialogTransition::Fade) {
    // `MoveBodyOut` requires this group, so a fade in has to come before a fade out.
    auto& group = body.GetOrAddComponent<CanvasGroup>();
    group.Alpha = 0;
    return Tweens::Fade(group, 1, kFadeSeconds);
  }
  if (_transition == DialogTransition::StickOut) {
    body.SetLocalScale(0);
    // Grows from 0 to 1.15 in 0.15 seconds, then settles to 1 in 0.1.
    return Tweens::Sequence(&body)
        .Append(Tweens::Scale(body, kEnterScale, kTravelSeconds))
        .Append(Tweens::Scale(body, 1, kBounceSeconds));
  }
  body.SetAnchoredPosition(HiddenPosition());
  // From the left, with a shown x of 0, the body goes from -1280 to 30 and back to 0.
  return Tweens::Sequence(&body)
      .Append(Tweens::AnchoredMove(body, OvershootPosition(), kTravelSeconds))
      .Append(Tweens::AnchoredMove(body, _shownPosition, kBounceSeconds));
}

Tween DialogAnimator::MoveBodyOut() const {
  Node& body = *_body;
  if (_transition == DialogTransition::Fade) return Tweens::Fade(body.Require<CanvasGroup>(), 0, kFadeSeconds);
  if (_transition == DialogTransition::StickOut) {
    return Tweens::Sequence(&body)
        .Append(Tweens::Scale(body, kLeaveScale, kBounceSeconds))
        .Append(Tweens::Scale(body, 0, kTravelSeconds));
  }
  // The way in reversed: a short pull inward, then off past the edge.
  return Tweens::Sequence(&body)
      .Append(Tweens::AnchoredMove(body, OvershootPosition(), kBounceSeconds))
      .Append(Tweens::AnchoredMove(body, HiddenPosition(), kTravelSeconds));
}

// `Outward` is zero on one axis, so only the other shifts: by 720 up for the top, by 1280 left for
// the left.
Vec2 DialogAnimator::HiddenPosition() const { return _shownPosition + Outward(_transition) * kCanvasSize; }

Vec2 DialogAnimator::OvershootPosition() const { return _shownPosition - Outward(_transition) * kOvershoot; }

}  // namespace velmor
