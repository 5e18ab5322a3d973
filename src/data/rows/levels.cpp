#include "data/rows/levels.h"

namespace velmor {

VELMOR_FIELDS(UserLevel, Id, Level, RequiredExp);

VELMOR_FIELDS(TierLevel, Id, Level, Name, RequiredRating, DegradeRating, PvpRewardGold, VsUserMatchingTryCount,
              MapTemplateNames, MapName);

VELMOR_FIELDS(PhaseLevel, Id, NoticeTitle, NoticeDescription);

}  // namespace velmor
