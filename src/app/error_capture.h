// Hands the errors that are logged to the error reporter, with a note of where the player is. One text is reported at
// most once a minute. While it lives it also keeps the history of the log that goes with each report.
#pragma once

#include <map>
#include <string>

#include "core/logging/console.h"
#include "core/ref.h"
#include "core/time/date_time.h"

namespace velmor {

class ErrorCapture : public Referable {
 public:
  ErrorCapture();
  ~ErrorCapture();

  // "{}" when it cannot be put together.
  std::string GenerateErrorReportContext() const;

 private:
  void HandleLog(const LogMessage& message);

  float _sceneLoadTime = 0;
  std::map<std::string, DateTime> _lastReportErrorTimeMap;
  LogListener _listener;
};

}  // namespace velmor
