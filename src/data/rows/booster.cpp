#include "data/rows/booster.h"

namespace velmor {

VELMOR_FIELDS(BoosterSpec, Category, StatusTypes, TargetFlag, ApplyRespawnUnit, Values, IsRateStatus, BoosterType,
              DurationSeconds);

VELMOR_FIELDS(Booster, Id, Name, Description, IsRecommended, IsShow, RequiredUserLevel, BoosterSpec);

}  // namespace velmor
