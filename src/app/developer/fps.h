#pragma once

#include "engine/scene/component.h"

namespace velmor {

class Label;

// For developers and alpha testers: the frame rate, and online the time that a request takes.
class Fps : public Component {
 public:
  VELMOR_COMPONENT(Fps, Component, FpsText, PingText)

  Ref<Label> FpsText;
  Ref<Label> PingText;

 private:
  void OnStart() override;
  Task ProcessFrameRate();
  Task ProcessPing();
};

}  // namespace velmor
