// The lessons' narrator, who slides in from the left and types a line into a balloon. A new line replaces the last.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class Label;

class GuideNarration : public Component {
 public:
  VELMOR_COMPONENT(GuideNarration, Component, Balloon, Balloon_Text)

  Ref<Node> Balloon;
  Ref<Label> Balloon_Text;

  void Narrate(std::string text, float typingSeconds, float holdSeconds);
  // The whole line is in the balloon, which is at its full size.
  bool IsSayingAll() const;

 private:
  Task ProcessNarration(std::string text, float typingSeconds, float holdSeconds);
  Task ProcessTyping(std::string text, float seconds);

  std::string _line;
  Tween _slide;
  Tween _balloon;
};

}  // namespace velmor
