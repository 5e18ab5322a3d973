#pragma once

#include <optional>

#include "core/records/record.h"
#include "model/chest_open_result.h"

// Unlocking and opening chests.
namespace velmor {

struct PqUnlockChest {
  int SlotId = 0;
  bool WatchAd = false;
  VELMOR_RECORD(PqUnlockChest);
};

struct PqUnlockTutorialChest {
  int SlotId = 0;
  VELMOR_RECORD(PqUnlockTutorialChest);
};

struct PrOpenChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_RECORD(PrOpenChest);
};

struct PqOpenChest {
  using Reply = PrOpenChest;
  int SlotId = 0;
  VELMOR_RECORD(PqOpenChest);
};

struct PqOpenTutorialChest {
  using Reply = PrOpenChest;
  int SlotId = 0;
  VELMOR_RECORD(PqOpenTutorialChest);
};

struct PqSkipChestOpenProgress {
  using Reply = PrOpenChest;
  int SlotId = 0;
  VELMOR_RECORD(PqSkipChestOpenProgress);
};

struct PrOpenHonorChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_RECORD(PrOpenHonorChest);
};

struct PqOpenHonorChest {
  using Reply = PrOpenHonorChest;
  VELMOR_RECORD(PqOpenHonorChest);
};

struct PrOpenFreeChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_RECORD(PrOpenFreeChest);
};

struct PqOpenFreeChest {
  using Reply = PrOpenFreeChest;
  VELMOR_RECORD(PqOpenFreeChest);
};

}  // namespace velmor
