// What the dialogs that describe a closed chest are opened with.
#pragma once

#include "core/math/vector.h"
#include "model/user/user_chest.h"

namespace velmor {

struct ChestOpenDialogArgument {
  // The slot's chest as it was tapped; the dialog keeps to it, whatever changes meanwhile.
  UserChest Chest;
  int SlotId = 0;
  bool IsTutorialForcedRewardChest = false;
};

struct ChestToolTipDialogArgument {
  int ChestId = 0;
  // The world position of the icon that the bubble points at.
  Vec3 TargetPosition{0};
};

}  // namespace velmor
