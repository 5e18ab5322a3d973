// A button whose colour says whether there is anything to press it for. It takes clicks in every look, so that its
// owner can explain a grey one; clear `Interactable` to stop that.
#pragma once

#include "resources/async_handle.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

class Label;

// Gold, green and grey, and a lighter grey for what this device does not offer at all.
enum class PlateLook { Ready, Done, Disabled, Unsupported };

class PlateButton : public CustomButton {
 public:
  VELMOR_COMPONENT(PlateButton, CustomButton, Text)

  Ref<Label> Text;

  AsyncHandle SetLook(PlateLook look);
  AsyncHandle SetReady(bool isReady) { return SetLook(isReady ? PlateLook::Ready : PlateLook::Disabled); }
  PlateLook Look() const { return _look; }

 private:
  PlateLook _look = PlateLook::Ready;
};

}  // namespace velmor
