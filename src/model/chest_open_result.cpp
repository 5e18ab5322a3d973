/*
 * Names the fields of the chest result for its record declaration.
 */
#include "model/chest_open_result.h"

namespace velmor {

VELMOR_FIELDS(ChestOpenResult, ChestId, Rewards, GrindedRewards);

}  // namespace velmor
