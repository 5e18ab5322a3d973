#pragma once

#include <string>

#include "core/records/record.h"

namespace velmor {

// One client error report. The error reporter fills and sends it, or stores it as JSON for a later try.
struct ErrorItem {
  int BuildNumber = 0;
  int AssetBundleListVersion = 0;
  std::string ErrorType;
  std::string Log;
  std::string Stack;
  // What the game was doing, in the words of whoever last set it.
  std::string Context;
  std::string LogHistory;
  VELMOR_RECORD(ErrorItem);
};

}  // namespace velmor
