// The canvas above every scene's own. Dialogs, the curtain, the request indicator and the goods bar are children of its
// dialog root. There is one, made from its template at first use, and it lives across scene changes.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/component_singleton.h"

namespace velmor {

class CanvasGlobalDialog : public ComponentSingleton<CanvasGlobalDialog> {
 public:
  static constexpr ObjectTemplateAttribute kObjectTemplate{"CanvasGlobalDialog", "Templates", true};

  VELMOR_COMPONENT(CanvasGlobalDialog, Component)

  // Null when the layer has no "Panel/GlobalDialogs".
  Node* DialogRoot() {
    if (!_dialogRoot) _dialogRoot = GetNode().Find("Panel/GlobalDialogs");
    return _dialogRoot.Get();
  }
  velmor::Canvas& Canvas() {
    if (!_canvas) _canvas = &GetNode().Require<velmor::Canvas>();
    return *_canvas;
  }

 private:
  // A copy of the layer goes at once, and leaves the dialogs where they are.
  void OnStart() override { IsSingletonInstance(); }

  Ref<Node> _dialogRoot;
  Ref<velmor::Canvas> _canvas;
};

}  // namespace velmor
