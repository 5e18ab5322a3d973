// Two enums as plain numbers, for the code that goes through every value of them.
#pragma once

#include <cstdint>
#include <vector>

namespace velmor {

namespace StatusTypeExtentions {
// Every `StatusType`, `None` first; made at the first call.
const std::vector<int>& NumericValues();
}  // namespace StatusTypeExtentions

namespace TriggerEventTypeExtentions {
// Every `TriggerEventType`, smallest first; made at the first call.
const std::vector<uint8_t>& NumericValues();
}  // namespace TriggerEventTypeExtentions

}  // namespace velmor
