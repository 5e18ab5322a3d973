// How a tab or an option looks when it is the chosen one, or when it is not.
#pragma once

#include "core/math/color.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/scene/node.h"

namespace velmor {

struct SelectionLook {
  // None keeps the picture that is there.
  SpritePtr Sprite;
  Color SpriteColor;
  Color TextColor;
  bool TextShadow = false;

  // Colours the button's children "Frame", "Image" and "Text", whichever it has. The sprite goes to `spriteChild`.
  void ApplyTo(const Node& button, std::string_view spriteChild) const;
};

}  // namespace velmor
