#include "platform/store/iap_types.h"

#include <fmt/format.h>

namespace velmor {

std::string InAppPurchaseTemplate::ToString() const { return fmt::format("{}|{}|{}", ProductId, Tid, StoreProductId); }

}  // namespace velmor
