#include "data/goods/goods.h"

namespace velmor {

VELMOR_FIELDS(Goods, Type, Value, ValueExtra);

}  // namespace velmor
