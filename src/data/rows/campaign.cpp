#include "data/rows/campaign.h"

namespace velmor {

VELMOR_FIELDS(Campaign, Id, Name, Description, (PlayerIconId, Refers{"PlayerIcon"}), RequiredUserLevel, TierLevel,
              CardLevel, (BotDeckId, Refers{"BotDeck"}), (AiId, Refers{"Ai"}), (RewardChestId, Refers{"Chest"}),
              MapTemplateName);

VELMOR_FIELDS(CampaignGroup, Id, Name, IsEnable, SortOrder, RequiredTierLevel, (CampaignIds, Refers{"Campaign"}));

}  // namespace velmor
