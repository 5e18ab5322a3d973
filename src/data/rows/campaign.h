#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/table_row.h"

// The single-player campaign. A stage is one battle against a bot, and a group is a page of stages in playing order.
namespace velmor {

struct Campaign : TableRow<Campaign> {
  VELMOR_RECORD(Campaign);

  int Id = 0;
  std::string Name;
  std::string Description;
  int PlayerIconId = 0;  // The opponent's, as are the tier, the card level, the deck and the AI.
  int RequiredUserLevel = 0;
  uint8_t TierLevel = 0;
  uint8_t CardLevel = 0;
  int BotDeckId = 0;
  int AiId = 0;
  int RewardChestId = 0;
  std::string MapTemplateName;
};

struct CampaignGroup : TableRow<CampaignGroup> {
  VELMOR_RECORD(CampaignGroup);

  int Id = 0;
  std::string Name;
  bool IsEnable = false;
  int SortOrder = 0;
  uint8_t RequiredTierLevel = 0;
  std::vector<int> CampaignIds;
};

}  // namespace velmor
