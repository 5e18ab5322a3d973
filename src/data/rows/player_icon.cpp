#include "data/rows/player_icon.h"

namespace velmor {

VELMOR_FIELDS(PlayerIcon, Id, Name, IconType, SortOrder, DustOnPurchase, DustOnGrind, Description, IsEnable);

}  // namespace velmor
