// The base of every scene's controller. It makes itself the active one when it is created and hears the back key. A
// subclass that overrides `OnCreate` or `OnFrame` calls the one here first.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

class SceneObject : public Component {
 public:
  VELMOR_COMPONENT(SceneObject, Component)

  // Unless a request is out, goes to the topmost dialog or else asks whether to quit.
  virtual void OnEscapeButtonClick();
  // The session has ended and the login scene is on its way. A battle exits here.
  virtual void OnSessionStopped() {}

  void ShowQuitDialog();
  // So that a press turns into a drag after the same distance on every screen. Unchanged where the desktop does not
  // say how dense its pixels are.
  void SetDragThreshold();

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace velmor
