// Posts the client's errors to the report service of the server profile, with the log lines that led up to them. A
// report that cannot be sent waits in the preferences, which have room for four, until after the next login.
#pragma once

#include <string>
#include <string_view>

#include "core/service.h"

namespace velmor {

class CrashReportStore;

class ClientErrorReporter {
 public:
  static constexpr int kMaxSavedErrorCount = 4;

  explicit ClientErrorReporter(CrashReportStore& crashes) : _crashes(crashes) {}

  // What the game is doing, for every report from now on.
  void SetContext(std::string context) { _context = std::move(context); }
  void Report(std::string_view logString, std::string_view stackTrace);
  void ReportSaved();
  // Sends what the system has kept of crashes in earlier runs.
  void ReportCrash();

 private:
  CrashReportStore& _crashes;
  std::string _context;
};

namespace G {
inline velmor::ClientErrorReporter& ClientErrorReporter() { return Installed<velmor::ClientErrorReporter>::Get(); }
}  // namespace G

}  // namespace velmor
