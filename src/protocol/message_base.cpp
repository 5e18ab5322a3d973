#include "protocol/message_base.h"

namespace velmor {

VELMOR_FIELDS(MessageBase);
VELMOR_SUBTYPES(MessageBase);

}  // namespace velmor
