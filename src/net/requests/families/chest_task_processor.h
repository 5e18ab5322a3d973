// Unlocking and opening chests. Opening holds the goods bar, so the caller animates what the result lists.
#pragma once

#include "model/chest_open_result.h"
#include "net/requests/operation.h"

namespace velmor::ChestTaskProcessor {

// Start the countdown of the chest in a slot.
Operation<> ProcessUnlockChest(int slotId, bool watchAd);
Operation<> ProcessUnlockTutorialChest(int slotId);

// Opens it at once, for gems.
Operation<ChestOpenResult> ProcessSkipChestOpenProgress(int slotId);
Operation<ChestOpenResult> ProcessOpenChest(int slotId);
Operation<ChestOpenResult> ProcessOpenTutorialChest(int slotId);

// These two have no slot, and are the chests of the player's tier.
Operation<ChestOpenResult> ProcessOpenFreeChest();
// The result's `ChestId` is that of the tier at the time of the call.
Operation<ChestOpenResult> ProcessOpenHonerChest();

}  // namespace velmor::ChestTaskProcessor
