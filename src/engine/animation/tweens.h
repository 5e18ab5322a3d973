// Starts tweens. Each goes from whatever value its target has when the tween begins to `end`, in `seconds`:
//
//   Tweens::Sequence(this).Append(Tweens::Scale(body, 1.15f, 0.15f)).Append(Tweens::Scale(body, 1, 0.1f))
//       .OnComplete(this, &UiDialog::OnShowAnimationFinished);
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/math/vector.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace velmor::Tweens {

// What all the others are made of. `begin` runs when the tween's turn comes and returns the function that shows each
// moment, given the eased progress from 0 to 1. Neither is called once `target` is gone.
using Show = std::function<void(float progress)>;
Tween Custom(const Referable& target, float seconds, std::function<Show()> begin);

// An empty sequence that ends with `owner` at the latest.
velmor::Sequence Sequence(const Referable* owner);

// A float, vector or colour behind a getter and a setter, such as a material's property.
template <class Get, class Set, class Value = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Referable& target, Get get, Set set, const std::type_identity_t<Value>& end, float seconds) {
  return Custom(target, seconds, [get = std::move(get), set = std::move(set), end]() -> Show {
    return [set, start = get(), end](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
  });
}

// A field of `target`: `Tweens::Field(slider, slider.Value, 1, 0.3f)`.
template <class Value>
Tween Field(const Referable& target, Value& field, std::type_identity_t<Value> end, float seconds) {
  return To(target, [&field] { return field; }, [&field](Value value) { field = value; }, end, seconds);
}

Tween Number(const Referable& owner, float start, float end, float seconds, std::function<void(float)> set);

Tween Move(Node& node, Vec3 end, float seconds);
Tween LocalMove(Node& node, Vec3 end, float seconds);
Tween AnchoredMove(Node& node, Vec2 end, float seconds);
// These leave the other axes to whoever else moves them.
Tween LocalMoveX(Node& node, float end, float seconds);
Tween LocalMoveY(Node& node, float end, float seconds);
Tween AnchoredMoveX(Node& node, float end, float seconds);
Tween AnchoredMoveY(Node& node, float end, float seconds);

Tween Scale(Node& node, Vec3 end, float seconds);
Tween Scale(Node& node, float end, float seconds);

// To Euler angles, each the shorter way round.
Tween Rotate(Node& node, Vec3 end, float seconds);
Tween LocalRotate(Node& node, Vec3 end, float seconds);

template <class Graphic>
Tween Tint(Graphic& graphic, Color end, float seconds) {
  return Field(graphic, graphic.Color, end, seconds);
}

// The alpha of a graphic's colour, or of a group.
template <class Target>
Tween Fade(Target& target, float end, float seconds) {
  if constexpr (requires { target.Color.A; }) {
    return Field(target, target.Color.A, end, seconds);
  } else {
    return Field(target, target.Alpha, end, seconds);
  }
}

template <class Image>
Tween Fill(Image& image, float end, float seconds) {
  return Field(image, image.FillAmount, end, seconds);
}

struct ShakeOptions {
  Vec3 Strength{1};
  // Swings a second.
  int Vibrato = 10;
  // How many degrees a swing may stray from going straight back.
  float Randomness = 90;
  bool FadesOut = true;
};

// Throws the local position about at random and ends where it began.
Tween Shake(Node& node, float seconds, const ShakeOptions& options);

}  // namespace velmor::Tweens
