/*
 * Looks up the plate and ink of a look in a table and has the base button apply them.
 */
#include "ui/widgets/buttons/plate_button.h"

#include "engine/canvas/graphics/label.h"

namespace velmor {
namespace {

struct Plate {
  const char* Sprite;
  const char* InkColor;
};

// In the order of the looks.
constexpr std::array<Plate, 4> kPlates{{{"Button_02", "plateReady"},
                                        {"Button_03", "plateDone"},
                                        {"Button_02_Disable", "plateDisabled"},
                                        {"Button_02_Disable", "plateUnsupported"}}};

}  // namespace

AsyncHandle PlateButton::SetLook(PlateLook look) {
  _look = look;
  // The look's number is the row, so `Done` (1) takes "Button_03"; a look without a row throws
  // here.
  const Plate& plate = kPlates.at(static_cast<size_t>(look));
  Ink(*Text, plate.InkColor);
  return LoadSkinAsync(plate.Sprite);
}

}  // namespace velmor
