#include "data/rows/rune.h"

namespace velmor {

VELMOR_FIELDS(ApplyStatusByRune, StatusType, TargetFlag, IsRate, Value);

VELMOR_FIELDS(Rune, Id, Name, Description, Type, IsEnable, Grade, DustOnPurchase, DustOnGrind, ApplyStatus);

}  // namespace velmor
