#include "data/rows/tip.h"

namespace velmor {

VELMOR_FIELDS(Tip, Id, TipText);

}  // namespace velmor
