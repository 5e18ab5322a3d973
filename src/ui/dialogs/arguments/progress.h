// What the dialogs that announce a gain are opened with.
#pragma once

#include "model/chest_open_result.h"

namespace velmor {

struct OpenChestDialogArgument {
  velmor::ChestOpenResult ChestOpenResult;
};

struct TierLevelUpDialogArgument {
  int TierLevel = 0;
};

struct LevelUpDialogArgument {
  int Level = 0;
};

struct NewSummonerDialogArgument {
  int SummonerCardId = 0;
};

}  // namespace velmor
