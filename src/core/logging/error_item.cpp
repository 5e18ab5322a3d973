#include "core/logging/error_item.h"

namespace velmor {

VELMOR_FIELDS(ErrorItem, BuildNumber, AssetBundleListVersion, ErrorType, Log, Stack, Context, LogHistory);

}  // namespace velmor
