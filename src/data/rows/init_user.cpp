#include "data/rows/init_user.h"

namespace velmor {

VELMOR_FIELDS(InitUser, Id, Nickname, Level, Exp, TierLevel, TierRating, Gold, Dust, GemEvent,
              (InitPlayerIconId, Refers{"PlayerIcon"}), Deck);

}  // namespace velmor
