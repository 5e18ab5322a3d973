// What the dialogs that describe a closed chest are opened with.
#pragma once

#include "core/math/vector.h"

namespace velmor {

struct ChestOpenDialogArgument {
  // The chest is looked up by this each time, since the server may change or remove it meanwhile.
  int SlotId = 0;
  bool IsTutorialForcedRewardChest = false;
};

struct ChestToolTipDialogArgument {
  int ChestId = 0;
  // The world position of the icon that the bubble points at.
  Vec3 TargetPosition{0};
};

}  // namespace velmor
