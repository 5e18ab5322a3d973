#include "protocol/messages/dyn_data.h"

namespace velmor {

VELMOR_FIELDS(DynDataDigest, DataId, Hash);
VELMOR_FIELDS(PrGetDynData, DataId, Hash, Data);
VELMOR_FIELDS(PqGetDynData, DataId);
VELMOR_FIELDS(PcNoticeDynDataUpdate, DataId);

}  // namespace velmor
