/*
 * Builds tweens from one shape: a begin function that reads the start value and returns the
 * function that shows each moment. Custom wraps it in a state that the animation system and the
 * returned handle share. Pose, Axis and Number reach Custom through To, while Turn and Shake call
 * it themselves because they work out more than a start value. The lambdas hold the node by
 * reference, so it must be the tween's target, whose loss stops the calls.
 */
#include "engine/animation/tweens.h"

#include <vector>

#include "core/math/random.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/tween_state.h"

namespace velmor::Tweens {
namespace {

// Seek calls Begin once, before the first Show, so `_show` is set by the time it is needed. Loops
// and rewinding do not call it again, so each loop runs from the same start value.
class CustomState final : public TweenState {
 public:
  CustomState(Lifetime target, float seconds, std::function<Tweens::Show()> begin)
      : TweenState(target, seconds), _begin(std::move(begin)) {}

 private:
  void Begin() override { _show = _begin(); }
  void Show(float progress) override { _show(progress); }

  std::function<Tweens::Show()> _begin;
  Tweens::Show _show;
};

template <class Value>
Tween Pose(Node& node, Value (Transform::*get)() const, void (Transform::*set)(Value), Value end, float seconds) {
  return To(node, std::bind_front(get, &node), std::bind_front(set, &node), end, seconds);
}

template <class Value>
Tween Axis(Node& node, Value (Transform::*get)() const, void (Transform::*set)(Value), int axis, float end,
           float seconds) {
  const auto setAxis = [=, &node](float value) {
    // The whole value is read afresh at each step. One kept from the start would undo what others
    // have since written to the other axes.
    Value whole = (node.*get)();
    whole[axis] = value;
    (node.*set)(whole);
  };
  return To(node, [=, &node] { return (node.*get)()[axis]; }, setAxis, end, seconds);
}

Tween Turn(Node& node, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end, float seconds) {
  return Custom(node, seconds, [=, &node]() -> Show {
    const Vec3 start = (node.*get)();
    // The start plus the turn is shown, not a blend towards `end`: from 350 to 10 degrees the turn
    // is 20, so halfway gives 360 and the end is 370, the same direction as 10.
    const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
    return [=, &node](float t) { (node.*set)(start + turn * t); };
  });
}

// From rest through the far end of each swing and back to rest.
std::vector<Vec3> DrawSwings(float seconds, const ShakeOptions& options) {
  // Half a second at 10 swings a second gives 5 swings, hence 6 offsets: rest, four far ends,
  // rest. At least two swings are needed to go out and come back.
  const int count = std::max(ToInt(seconds * static_cast<float>(options.Vibrato)), 2);
  const auto stray = [&] { return RandomUtility::GetRandomFloat(-options.Randomness, options.Randomness); };
  std::vector<Vec3> offsets{Vec3(0)};
  float angle = RandomUtility::GetRandomFloat(0, 360);
  for (int i = 0; i < count - 1; ++i) {
    // Half a turn sends each swing across the rest position, give or take the stray.
    angle += 180 + stray();
    // With 5 swings the reach falls from 1 through 0.8 and 0.6 to 0.4, and the last swing ends at
    // rest.
    const float reach = options.FadesOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    offsets.push_back(FromEuler({0, stray(), angle}) * kRight * options.Strength * reach);
  }
  offsets.emplace_back(0);
  return offsets;
}

}  // namespace

Tween Custom(const Referable& target, float seconds, std::function<Show()> begin) {
  const auto state = std::make_shared<CustomState>(&target, seconds, std::move(begin));
  G::Animations().Add(state);
  return Tween(state);
}

velmor::Sequence Sequence(const Referable* owner) {
  const auto state = std::make_shared<SequenceState>(owner);
  G::Animations().Add(state);
  return velmor::Sequence(state);
}

Tween Number(const Referable& owner, float start, float end, float seconds, std::function<void(float)> set) {
  // The getter returns a constant, so the tween runs from `start` however late its turn comes.
  return To(owner, [start] { return start; }, std::move(set), end, seconds);
}

Tween Move(Node& node, Vec3 end, float seconds) {
  return Pose(node, &Node::Position, &Node::SetPosition, end, seconds);
}

Tween LocalMove(Node& node, Vec3 end, float seconds) {
  return Pose(node, &Node::LocalPosition, &Node::SetLocalPosition, end, seconds);
}

Tween AnchoredMove(Node& node, Vec2 end, float seconds) {
  return Pose(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, end, seconds);
}

Tween LocalMoveX(Node& node, float end, float seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, end, seconds);
}

Tween LocalMoveY(Node& node, float end, float seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, end, seconds);
}

Tween AnchoredMoveX(Node& node, float end, float seconds) {
  return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, end, seconds);
}

Tween AnchoredMoveY(Node& node, float end, float seconds) {
  return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, end, seconds);
}

Tween Scale(Node& node, Vec3 end, float seconds) {
  return Pose<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, end, seconds);
}

Tween Scale(Node& node, float end, float seconds) { return Scale(node, Vec3(end), seconds); }

Tween Rotate(Node& node, Vec3 end, float seconds) {
  return Turn(node, &Node::EulerAngles, &Node::SetEulerAngles, end, seconds);
}

Tween LocalRotate(Node& node, Vec3 end, float seconds) {
  return Turn(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, end, seconds);
}

Tween Shake(Node& node, float seconds, const ShakeOptions& options) {
  const auto begin = [=, &node]() -> Show {
    // The rest position and the swings are fixed when the tween begins, so looping repeats the
    // same shake around the same place.
    return [&node, rest = node.LocalPosition(), offsets = DrawSwings(seconds, options)](float t) {
      const int lastSwing = static_cast<int>(offsets.size()) - 2;
      const float swings = t * static_cast<float>(lastSwing + 1);
      // At t = 1 with 6 offsets, `swings` is 5 but the last swing is 4. The clamp keeps `swing +
      // 1` inside the vector and makes the progress 1, which lands exactly on rest.
      const int swing = Clamp(ToInt(swings), 0, lastSwing);
      const float progress = Evaluate(Ease::OutQuad, swings - static_cast<float>(swing));
      node.SetLocalPosition(rest + glm::mix(offsets[swing], offsets[swing + 1], progress));
    };
  };
  // Each swing is eased by itself. The default curve on top would crowd the swings towards the
  // beginning.
  return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace velmor::Tweens
