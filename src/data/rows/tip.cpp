/*
 * Registers the two fields of a loading screen hint.
 */
#include "data/rows/tip.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(Tip, (Id, EidCategory{EidHelper::Category::Tip}), TipText);

}  // namespace velmor
