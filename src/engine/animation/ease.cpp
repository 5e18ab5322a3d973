/*
 * Maps progress from 0 to 1 onto a curve. The shapes are written in their easing-in form; `Out`
 * turns one round, `InOut` joins both halves, and `Evaluate` picks the combination.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "core/math/numeric.h"

namespace velmor {
namespace {

using Curve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }

float Back(float t) {
  constexpr float kPull = 1.70158f;
  // Negative below a `t` of about 0.63, which becomes the overshoot once turned round: `OutBack`
  // at 0.5 gives about 1.088.
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.45f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A fall and three rebounds, each half as long as the one before, seen backwards.
float Bounce(float t) {
  // The fall takes 1 and the rebounds 1, 0.5 and 0.25, together 2.75. The arcs peak at their half
  // width squared, 1, 0.25, 0.0625 and 0.015625, and meet at zero.
  constexpr float kSpan = 2.75f;
  const float x = (1 - t) * kSpan;
  const auto arc = [x](float middle, float halfWidth) { return Quad(halfWidth) - Quad(x - middle); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Settles the ends exactly, which `Elastic` alone would slightly miss at 0, and gives `Step` its
  // final 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InQuart:
      return Quart(t);
    case Ease::OutQuart:
      return Out(Quart, t);
    case Ease::InOutQuart:
      return InOut(Quart, t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::OutBounce:
      return Out(Bounce, t);
    case Ease::InOutBounce:
      return InOut(Bounce, t);
    case Ease::InOutElastic:
      return InOut(Elastic, t);
    case Ease::Step:
      return 0;
  }
  return t;
}

}  // namespace velmor
