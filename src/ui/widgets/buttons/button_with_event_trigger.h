// A button that acts while it is held down, once a frame, or else once for each press.
#pragma once

#include <functional>

#include "engine/canvas/controls/button.h"

namespace velmor {

class ButtonWithEventTrigger : public Button {
 public:
  std::function<void()> OnButtonPressed;
  // The pointer has left the button. A held one goes on acting until it is let go.
  std::function<void()> OnButtonExit;

  void AttatchButtonPressedAction(std::function<void()> action, bool isOneTimeAction);
  void AttatchButtonExitAction(std::function<void()> action) { OnButtonExit = std::move(action); }
  bool HasAction() const override { return OnButtonPressed || Button::HasAction(); }

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  bool _buttonDown = false;
  bool _isOneTimeAction = false;
};

}  // namespace velmor
