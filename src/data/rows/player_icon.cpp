/*
 * Registers the fields of a player icon and ties its id to that entity category.
 */
#include "data/rows/player_icon.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(PlayerIcon, (Id, EidCategory{EidHelper::Category::PlayerIcon}), Name, IconType, SortOrder, DustOnPurchase,
              DustOnGrind, Description, IsEnable);

}  // namespace velmor
