/*
 * Runs an attached action either once at pointer down or on every frame while the button is held.
 */
#include "ui/widgets/buttons/button_with_event_trigger.h"

namespace velmor {

void ButtonWithEventTrigger::AttatchButtonPressedAction(std::function<void()> action, bool isOneTimeAction) {
  OnButtonPressed = std::move(action);
  _isOneTimeAction = isOneTimeAction;
}

void ButtonWithEventTrigger::OnFrame() {
  if (_buttonDown && OnButtonPressed) OnButtonPressed();
}

void ButtonWithEventTrigger::OnDisable() {
  Button::OnDisable();
  // A button disabled while held may get no pointer-up, and would otherwise go on repeating once
  // enabled again.
  _buttonDown = false;
}

void ButtonWithEventTrigger::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  // One-time actions never set the held flag, so OnFrame leaves them alone.
  _buttonDown = !_isOneTimeAction;
  if (_isOneTimeAction && OnButtonPressed) OnButtonPressed();
}

void ButtonWithEventTrigger::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  _buttonDown = false;
}

void ButtonWithEventTrigger::OnPointerExit(const PointerEvent&) {
  if (OnButtonExit) OnButtonExit();
}

}  // namespace velmor
