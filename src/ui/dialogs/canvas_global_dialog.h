// The canvas above every scene's own. Dialogs, the curtain, the request indicator and the goods bar are children of its
// dialog root, and it lives across scene changes.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

class CanvasGlobalDialog : public Component {
 public:
  VELMOR_COMPONENT(CanvasGlobalDialog, Component, DialogRoot)

  Ref<Node> DialogRoot;

 private:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace velmor
