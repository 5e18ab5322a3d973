// What the dialog of a chest that waits in a slot is opened with.
#pragma once

namespace velmor {

struct ChestOpenDialogArgument {
  // The chest is looked up by this each time, since the server may change or remove it meanwhile.
  int SlotId = 0;
  bool IsTutorialForcedRewardChest = false;
};

}  // namespace velmor
