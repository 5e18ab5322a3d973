// What the player sees while the server is being waited for: nothing at first, then a spinner, and after ten seconds a
// toast in its place. Giving up is for the eye only; the request itself goes on.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

class CallBackTimer;

// The root of the indicator's template.
class Calling : public Component {
 public:
  VELMOR_COMPONENT(Calling, Component, Icon, Text, _showCallBackTimer, _failCallBackTimer)

  Ref<Node> Icon;
  Ref<Node> Text;

  void OnShow();

 private:
  Ref<CallBackTimer> _showCallBackTimer;
  Ref<CallBackTimer> _failCallBackTimer;
};

// Counts the requests under way. The first puts up the indicator and starts its clocks; the last takes it down.
class RequestIndicator {
 public:
  explicit RequestIndicator(Node& layer) : _layer(&layer) {}

  void Show();
  void Hide();
  void HideAll();

  int Count() const { return _count; }

 private:
  Ref<Node> _layer;
  Ref<Calling> _calling;
  int _count = 0;
};

}  // namespace velmor
