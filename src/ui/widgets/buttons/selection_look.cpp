/*
 * Paints a look onto a button's children by name; both pictures take the colour, but only
 * `spriteChild` takes the sprite, so the other keeps its own picture.
 */
#include "ui/widgets/buttons/selection_look.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

void SelectionLook::ApplyTo(const Node& button, std::string_view spriteChild) const {
  for (const std::string_view child : {"Frame", "Image"}) {
    auto* image = button.Find<Image>(child);
    if (!image) continue;
    image->Color = SpriteColor;
    if (Sprite && child == spriteChild) image->Sprite = Sprite;
  }
  if (auto* text = button.Find<Label>("Text")) {
    text->Color = TextColor;
    text->Shadow = TextShadow;
  }
}

}  // namespace velmor
