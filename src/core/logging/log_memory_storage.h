#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/console.h"
#include "core/time/date_time.h"

namespace velmor {

// The most recent console lines, which the error reporter attaches to its reports. It records only while installed.
class LogMemoryStorage {
 public:
  // Many times what a report has room for.
  static constexpr int kDefaultMaxLogCount = 500;

  struct LogEntity {
    // Counts from 1.
    int Id = 0;
    // The device's local time.
    DateTime Time;
    std::string Condition;
    std::string StackTrace;
    LogType Type = LogType::Log;
  };

  explicit LogMemoryStorage(int maxLogCount = kDefaultMaxLogCount) : _maxLogCount(maxLogCount) {}

  // The history that the application installs.
  static LogMemoryStorage& Instance();

  // The most entries kept; 0 or less for no limit. A lower limit trims the history at its next line. Lines may come
  // from any thread, so the limit is read and changed under the history's lock.
  int MaxLogCount() const;
  void SetMaxLogCount(int maxLogCount);

  void Install();
  void Uninstall() { _listener.reset(); }
  bool Installed() const { return _listener.has_value(); }

  void OnLogMessageReceive(const LogMessage& message);

  int LastLogId() const;
  // The entries after `baseLogId`, oldest first. When there are any, `baseLogId` moves on to the newest.
  std::vector<LogEntity> GetLogs(int& baseLogId) const;

 private:
  mutable std::mutex _mutex;
  std::deque<LogEntity> _logs;
  int _lastLogId = 0;
  int _maxLogCount;
  std::optional<LogListener> _listener;
};

}  // namespace velmor
