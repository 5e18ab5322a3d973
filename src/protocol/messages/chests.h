#pragma once

#include <optional>

#include "model/chest_open_result.h"
#include "protocol/message_base.h"

// Unlocking and opening chests.
namespace velmor {

struct PqUnlockChest {
  int SlotId = 0;
  bool WatchAd = false;
  VELMOR_MESSAGE(PqUnlockChest);
};

struct PqUnlockTutorialChest {
  int SlotId = 0;
  VELMOR_MESSAGE(PqUnlockTutorialChest);
};

struct PrOpenChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_MESSAGE(PrOpenChest);
};

struct PqOpenChest {
  using Reply = PrOpenChest;
  int SlotId = 0;
  VELMOR_MESSAGE(PqOpenChest);
};

struct PqOpenTutorialChest {
  using Reply = PrOpenChest;
  int SlotId = 0;
  VELMOR_MESSAGE(PqOpenTutorialChest);
};

struct PqSkipChestOpenProgress {
  using Reply = PrOpenChest;
  int SlotId = 0;
  VELMOR_MESSAGE(PqSkipChestOpenProgress);
};

struct PrOpenHonorChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_MESSAGE(PrOpenHonorChest);
};

struct PqOpenHonorChest {
  using Reply = PrOpenHonorChest;
  VELMOR_MESSAGE(PqOpenHonorChest);
};

struct PrOpenFreeChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_MESSAGE(PrOpenFreeChest);
};

struct PqOpenFreeChest {
  using Reply = PrOpenFreeChest;
  VELMOR_MESSAGE(PqOpenFreeChest);
};

}  // namespace velmor
