#include "protocol/messages/dev.h"

namespace velmor {

VELMOR_FIELDS(PqDevGainGoods, Goods);
VELMOR_FIELDS(PqDevGainExp, Amount);
VELMOR_FIELDS(PqDevIncreaseRating, Amount);
VELMOR_FIELDS(PqDevGainChest, SlotId);
VELMOR_FIELDS(PqDevGainHonorChestPoint);
VELMOR_FIELDS(PqDevGainFreeChestCount);
VELMOR_FIELDS(PqDevGainAllItems);
VELMOR_FIELDS(PqDevProgressTutorial, Tutorial);
VELMOR_FIELDS(PqDevUploadUserChange, UserContextChange);
VELMOR_FIELDS(PrDevGetUserContext, UserContext);
VELMOR_FIELDS(PqDevGetUserContext);
VELMOR_FIELDS(PqDevLoginByUid, Uid);
VELMOR_FIELDS(PqDevLoginByTag, Tag);
VELMOR_FIELDS(PqDevTestButtonClick);

}  // namespace velmor
