/*
 * Starts colour tweens and leaves them to run: the image's on creation, the outline's on start.
 */
#include "ui/widgets/timing/color_tweeners.h"

#include "core/math/numeric.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

void ImageColorTweener::OnCreate() {
  if (!PlayAwake) return;
  auto& image = GetNode().Require<Image>();
  image.Color = From;
  const Tween pass = Tweens::Tint(image, To, Duration);
  if (Loop == LoopType::Loop) pass.SetLoops(kLoopForever);
  // Qualified, since the nested enum hides the engine's `LoopType`.
  if (Loop == LoopType::PingPong) pass.SetLoops(kLoopForever, velmor::LoopType::Yoyo);
}

void TextOutlineColorTweener::OnStart() {
  // 2 s at 0.5 s a pass gives 4 passes. An even count ends on the label's own colour, an odd one
  // on `EndColor`.
  const int passes = PingPongDuration > 0 ? ToInt(Duration / PingPongDuration) : 0;
  if (passes < 1) return;
  auto& label = GetNode().Require<Label>();
  Tweens::Field(label, label.OutlineColor, EndColor, PingPongDuration).SetLoops(passes, LoopType::Yoyo);
}

}  // namespace velmor
