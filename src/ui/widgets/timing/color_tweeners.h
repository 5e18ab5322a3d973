// Colours that change by themselves, set up in a template: an image's own, and the outline of a text.
#pragma once

#include "core/math/color.h"
#include "core/records/enum_table.h"
#include "engine/scene/component.h"

namespace velmor {

class ImageColorTweener : public Component {
 public:
  VELMOR_NESTED_ENUM(LoopType, int, Once, Loop, PingPong);
  VELMOR_COMPONENT(ImageColorTweener, Component, From, To, PlayAwake, Loop, Duration)

  Color From;
  Color To;
  bool PlayAwake = true;
  LoopType Loop = LoopType::Once;
  // Of one pass.
  float Duration = 1;

 private:
  void OnCreate() override;
};

// Swings the outline between its own colour and `EndColor`, for as many whole passes as fit in `Duration`.
class TextOutlineColorTweener : public Component {
 public:
  VELMOR_COMPONENT(TextOutlineColorTweener, Component, Duration, PingPongDuration, EndColor)

  float Duration = 0;
  float PingPongDuration = 0;
  Color EndColor;

 private:
  void OnStart() override;
};

}  // namespace velmor
