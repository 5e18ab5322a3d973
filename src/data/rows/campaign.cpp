/*
 * Lists the record fields of campaign stages and their groups, naming the table that each
 * reference points into: icons, bot decks, AIs and chests for a stage, stages for a group.
 */
#include "data/rows/campaign.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(Campaign, (Id, EidCategory{EidHelper::Category::Campaign}), Name, Description,
              (PlayerIconId, Refers{"PlayerIcon"}), RequiredUserLevel, TierLevel, CardLevel,
              (BotDeckId, Refers{"BotDeck"}), (AiId, Refers{"Ai"}), (RewardChestId, Refers{"Chest"}), MapTemplateName);

VELMOR_FIELDS(CampaignGroup, (Id, EidCategory{EidHelper::Category::CampaignGroup}), Name, IsEnable, SortOrder,
              RequiredTierLevel, (CampaignIds, Refers{"Campaign"}));

}  // namespace velmor
