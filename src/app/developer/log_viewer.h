#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace velmor {

class Label;

// The last lines of the log, drawn over the game and letting every touch through. A setting switches it on.
class LogViewer : public Component {
 public:
  VELMOR_COMPONENT(LogViewer, Component, Lines)

  Ref<Label> Lines;

  // Only a developer's build has one, so only there do the tools offer to switch it on.
  static bool IsInBuild();

 private:
  void OnCreate() override;
  void OnFrame() override;

  int _lastLogId = 0;
  std::deque<std::string> _recent;
};

}  // namespace velmor
