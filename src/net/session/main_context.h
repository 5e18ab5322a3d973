// What the main menu has to remember while it is not there: where to come back to after a battle, and what to celebrate
// or announce when it does. Whoever shows one of these things clears it.
#pragma once

#include <optional>
#include <string>

#include "core/records/enum_table.h"
#include "core/ref.h"
#include "model/chest_open_result.h"

namespace velmor {

class MenuGuide;

struct MainContext {
  VELMOR_NESTED_FLAGS(ReturnModeType, int, Deck = 1, Campaign = 2, Home = 4, Social = 8, BattleLog = 4096);

  ReturnModeType ReturnMode = ReturnModeType::Home;
  int CurrentCampaignGroupId = 0;

  bool TierLevelUp = false;
  bool LevelUp = false;
  int GainedSummonerId = 0;
  // The daily reward opens by itself once in a run at most.
  bool DailyRewardDialogShownOnce = false;
  // Won in the last battle.
  std::optional<velmor::ChestOpenResult> ChestOpenResult;

  bool IsMaintenanceProgress = false;
  std::string MaintenanceMessage;
  std::string MaintenanceDetailLinkUrl;

  Ref<MenuGuide> Guide;
};

}  // namespace velmor
