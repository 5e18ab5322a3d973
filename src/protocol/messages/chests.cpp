#include "protocol/messages/chests.h"

namespace velmor {

VELMOR_FIELDS(PqUnlockChest, SlotId, WatchAd);
VELMOR_FIELDS(PqUnlockTutorialChest, SlotId);
VELMOR_FIELDS(PrOpenChest, ChestOpenResult);
VELMOR_FIELDS(PqOpenChest, SlotId);
VELMOR_FIELDS(PqOpenTutorialChest, SlotId);
VELMOR_FIELDS(PqSkipChestOpenProgress, SlotId);
VELMOR_FIELDS(PrOpenHonorChest, ChestOpenResult);
VELMOR_FIELDS(PqOpenHonorChest);
VELMOR_FIELDS(PrOpenFreeChest, ChestOpenResult);
VELMOR_FIELDS(PqOpenFreeChest);

}  // namespace velmor
