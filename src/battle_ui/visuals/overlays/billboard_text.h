// A plain text in the world, drawn by the billboard camera: the label of its template with nothing moving it.
#pragma once

#include <string>

#include "engine/canvas/graphics/label.h"

namespace velmor {

class BillboardText : public Component {
 public:
  VELMOR_COMPONENT(BillboardText, Component, Label)

  // On the same node, or the node of that name below it.
  Ref<velmor::Label> Label;

  const std::string& Text() const { return Label->Text; }
  void SetText(std::string text) { Label->Text = std::move(text); }
};

}  // namespace velmor
