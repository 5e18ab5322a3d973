/*
 * Moves one content node behind the view's rectangle by dragging, wheel and glide. Measure is the
 * common ground: it tells how far the content can travel on an axis and how far it has, and the
 * other functions work out a distance from that for MoveContent. A drag places the content
 * directly and leaves a velocity behind; the wheel stores travel still to cover. OnAfterFrame uses
 * up both, springs back from beyond an end, and reports the change.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "core/time/frame_time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/painter.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/asset_source.h"

namespace velmor {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 28;
constexpr float kSpringBack = 14;
constexpr float kWheelEasing = 20;
constexpr float kVelocitySmoothing = 25;

constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
constexpr float kUnitsPerNotch = 96;
constexpr float kBarThickness = 5;
constexpr float kBarMargin = 3;
constexpr float kShortestBar = 32;

// The share left after a decay. Shares multiply, so two steps of 0.01 s leave as much as one of
// 0.02 s, whatever the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// The part of `distance` to cover in this frame: always the same share of it, and at last the rest.
float Approach(float distance, float rate, float seconds) {
  return std::abs(distance) < kRestingDistance ? distance : distance * (1 - Remaining(rate, seconds));
}

// A pull beyond the end shows less and less, and never as much as the view is long.
float Resisted(float pull, float viewLength) {
  constexpr float kGive = 0.5f;
  // A pull of 100 on a view of 300 shows as about 43.
  return pull == 0 ? 0 : pull * kGive * viewLength / (viewLength + kGive * std::abs(pull));
}

}  // namespace

void ScrollView::OnCreate() {
  Content = &ContentNode();
  PinContent();
}

Node& ScrollView::ContentNode() const {
  if (Content) return *Content;
  if (GetNode().ChildCount() == 0) throw ContentError(GetNode().Path() + ": a scroll view needs a child to scroll");
  return GetNode().Child(0);
}

void ScrollView::PinContent() {
  Node& content = *Content;
  constexpr Vec2 kCentre{0.5f};
  const bool sideways = Axes == ScrollAxes::Horizontal;
  // A fit that was already chosen is kept. Without any, the content would not grow with its items
  // and there would be nothing to scroll.
  if (auto* layout = content.GetComponent<LayoutGroup>(); layout && layout->Fit == ContentFit::None) {
    layout->Fit = sideways ? ContentFit::Width : Axes == ScrollAxes::Both ? ContentFit::Both : ContentFit::Height;
  }
  // Content that is not anchored and pivoted at the centre counts as placed on purpose and stays
  // as it is.
  if (content.AnchorMin() != kCentre || content.AnchorMax() != kCentre || content.Pivot() != kCentre) return;
  if (Axes == ScrollAxes::Both) {
    content.SetAnchors({0, 1}, {0, 1});
  } else {
    content.SetAnchors({0, sideways ? 0 : 1}, {sideways ? 0 : 1, 1});
    // Along the stretched axis a size delta of zero means as wide as the view: a vertical list of
    // 300 by 800 becomes 0 by 800.
    content.SetSizeDelta(content.SizeDelta() * (sideways ? Vec2(1, 0) : Vec2(0, 1)));
  }
  // The pivot lands on the edge the content hangs from, (0.5, 1) for a vertical list, so growth
  // goes downwards and content that is too short rests at the top.
  content.SetPivot((content.AnchorMin() + content.AnchorMax()) / 2.f);
}

void ScrollView::OnDisable() {
  StopMovement();
  _isDragging = false;
}

ScrollView::Extent ScrollView::Measure(int axis) const {
  const Node& content = ContentNode();
  const Rect view = GetNode().LocalRect();
  const float scale = content.LocalScale()[axis];
  const float low = content.LocalPosition()[axis] + content.LocalRect().Min()[axis] * scale;
  // Content of 800 in a view of 300 has a slack of 500. The offset is 0 when their low edges meet
  // and 500 when their high edges do. Content of 200 has -100, which is reported as no slack, and
  // the offset is then measured from its resting place.
  const float slack = content.Size()[axis] * scale - view.Size()[axis];
  // Content that is too short rests where its pivot says.
  return {std::max(slack, 0.f), view.Min()[axis] - low - std::min(slack, 0.f) * content.Pivot()[axis]};
}

void ScrollView::MoveContent(int axis, float distance) {
  if (distance == 0) return;
  Vec2 position = ContentNode().AnchoredPosition();
  position[axis] += distance;
  ContentNode().SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position{0};
  for (const int axis : {0, 1}) {
    if (const Extent extent = Measure(axis); extent.Slack > 0) position[axis] = extent.Offset / extent.Slack;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  // The caller has often just filled the list.
  G::Canvases().Layouts.Settle();
  const Extent extent = Measure(axis);
  // Moving the content up lowers the offset by as much. From an offset of 500 with a slack of 500,
  // position 0.2 moves it by 400 and leaves 100. Clamping would not get rid of a NaN, hence the
  // test.
  MoveContent(axis, extent.Offset - extent.Slack * (std::isnan(position) ? 0 : Clamp01(position)));
  Velocity[axis] = 0;
  _wheelTravel[axis] = 0;
}

Vec2 ScrollView::NormalizedPositionCentring(const Node& item) const {
  const Node& content = ContentNode();
  const Vec3 middle = content.WorldToLocal(WorldMiddleOf(item));
  Vec2 position{0};
  for (const int axis : {0, 1}) {
    const Extent extent = Measure(axis);
    if (extent.Slack <= 0) continue;
    const float fromCentre = (middle[axis] - content.LocalRect().Center()[axis]) * content.LocalScale()[axis];
    // An item 100 above the centre of content with a slack of 500 gives 0.7. Near an end the
    // result may pass 0 or 1; SetNormalizedPosition clamps it.
    position[axis] = fromCentre / extent.Slack + 0.5f;
  }
  return position;
}

void ScrollView::CenterOn(const Node& item) {
  // The item's place is measured before SetNormalizedPosition settles anything, so the layouts
  // must be settled here already.
  G::Canvases().Layouts.Settle();
  const Vec2 position = NormalizedPositionCentring(item);
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) SetNormalizedPosition(axis, position[axis]);
  }
}

bool ScrollView::Shows(const Node& item) const {
  const Vec3 middle = GetNode().WorldToLocal(WorldMiddleOf(item));
  return GetNode().LocalRect().Contains(Vec2(middle));
}

void ScrollView::StopMovement() {
  Velocity = Vec2(0);
  _wheelTravel = Vec2(0);
}

// The comparison serves as the axis, 1 for vertical. An exact diagonal counts as horizontal.
bool ScrollView::WantsDrag(Vec2 direction) const { return Scrolls(std::abs(direction.y) > std::abs(direction.x)); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  // Taken where the press began, not where the drag was recognised, so the content makes up the
  // distance in between.
  _grabPoint = GetNode().WorldToLocal(ScreenToCanvas(event.PressPosition));
  _grabbedAt = Content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  const Vec2 before = Content->AnchoredPosition();
  // Reckoned from the grab each time, so the resistance of earlier events does not add up.
  const Vec2 wanted = _grabbedAt + Vec2(GetNode().WorldToLocal(ScreenToCanvas(event.Position))) - _grabPoint;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    MoveContent(axis, wanted[axis] - before[axis]);
    const float pull = Measure(axis).Overshoot();
    // The content has just followed the pointer in full; this takes back the part of the pull that
    // resistance hides.
    MoveContent(axis, pull - Resisted(pull, GetNode().Size()[axis]));
  }
  if (const float seconds = G::Time().RealDeltaTime(); seconds > 0) {
    // At 60 frames a second about 66% of the old velocity stays, so one uneven event hardly
    // changes the throw. Without elapsed time there is no speed to work out.
    Velocity = Lerp((Content->AnchoredPosition() - before) / seconds, Velocity, Remaining(kVelocitySmoothing, seconds));
  }
}

bool ScrollView::OnWheel(Vec2 notches) {
  // Most wheels turn one way only, and that has to move a sideways list too.
  const Vec2 travel = Scrolls(1) ? -notches : Vec2(notches.y - notches.x, 0);
  bool isUsed = false;
  for (const int axis : {0, 1}) {
    const Extent extent = Measure(axis);
    if (!Scrolls(axis) || extent.Slack == 0 || travel[axis] == 0) continue;
    const float wanted = _wheelTravel[axis] + travel[axis] * kUnitsPerNotch;
    // These bounds are the distances to the two ends, so the wheel cannot overshoot. At an end the
    // travel is clamped to nothing, yet the notch still counts as used.
    _wheelTravel[axis] = Clamp(wanted, extent.Offset - extent.Slack, extent.Offset);
    isUsed = true;
  }
  return isUsed;
}

void ScrollView::Glide(int axis, float seconds) {
  float& velocity = Velocity[axis];
  if (_wheelTravel[axis] != 0) {
    const float step = Approach(_wheelTravel[axis], kWheelEasing, seconds);
    MoveContent(axis, step);
    _wheelTravel[axis] -= step;
    // The last step covers the whole rest, which makes the travel and this velocity zero together,
    // so no glide follows the wheel.
    velocity = _wheelTravel[axis] * kWheelEasing;
    return;
  }
  const float overshoot = Measure(axis).Overshoot();
  // Within the ends about 8% of the speed is left after a second; beyond them, about 6% after a
  // tenth.
  velocity *= Remaining(std::abs(overshoot) < kRestingDistance ? kFriction : kFrictionBeyondEnd, seconds);
  // Decay alone would creep on without reaching zero.
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  MoveContent(axis, velocity * seconds + Approach(overshoot, kSpringBack, seconds));
}

void ScrollView::OnAfterFrame() {
  if (!Content) return;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) {
      Velocity[axis] = 0;
    } else if (!_isDragging) {
      Glide(axis, G::Time().RealDeltaTime());
    }
  }
  const Vec2 position = Content->AnchoredPosition();
  const Rect now{position.x, position.y, Content->Size().x, Content->Size().y};
  // The size is compared too, so a list that grows is reported even if it did not move. The new
  // rectangle is stored before the signal, so a listener that scrolls is reported in the next
  // frame.
  if (std::exchange(_reported, now) != now) OnValueChanged(NormalizedPosition());
}

void ScrollView::DrawOverChildren(Painter& painter) {
  const Rect track = Grown(GetNode().LocalRect(), -kBarMargin);
  if (!Content || !painter.Sees(track)) return;
  for (const int axis : {0, 1}) {
    const Extent extent = Measure(axis);
    // Besides hiding a bar that would hardly move, this keeps the division below away from zero.
    if (!Scrolls(axis) || extent.Slack < 1) continue;
    const float length = track.Size()[axis];
    Vec2 size{kBarThickness};
    // The bar takes the share of the track that the view has of the content: a track of 294 and a
    // slack of 500 give about 109.
    size[axis] = std::max(kShortestBar, length * length / (length + extent.Slack));
    Vec2 corner(track.XMax() - kBarThickness, track.Y);
    // Clamped, so the bar stays on its track while the content is pulled beyond an end.
    corner[axis] = track.Min()[axis] + (length - size[axis]) * Clamp01(extent.Offset / extent.Slack);
    painter.Box({.Frame = Rect::FromMinMax(corner, corner + size), .Top = BarColor, .Radius = kBarThickness});
  }
}

}  // namespace velmor
