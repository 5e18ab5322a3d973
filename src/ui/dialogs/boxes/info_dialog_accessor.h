// The nodes of a small bubble that explains something inside a dialog.
#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class InfoDialogAccessor : public Component {
 public:
  VELMOR_COMPONENT(InfoDialogAccessor, Component, Content, Caption, Text)

  Ref<Image> Content;
  OptionalRef<Label> Caption;
  Ref<Label> Text;
};

}  // namespace velmor
