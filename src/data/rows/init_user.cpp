/*
 * Lists the record fields of a new account's starting state, including its deck as a nested
 * UserTeam.
 */
#include "data/rows/init_user.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(InitUser, (Id, EidCategory{EidHelper::Category::InitUser}), Nickname, Level, Exp, TierLevel, TierRating,
              Gold, Dust, GemEvent, (InitPlayerIconId, Refers{"PlayerIcon"}), Deck);

}  // namespace velmor
