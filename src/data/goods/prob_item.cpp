#include "data/goods/prob_item.h"

namespace velmor {

VELMOR_FIELDS(ProbItem, Goods, Weight, AdjustedWeight);

}  // namespace velmor
