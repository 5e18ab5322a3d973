#include "core/logging/log_memory_storage.h"

#include <algorithm>

#include "core/service.h"
#include "core/time/time_source.h"

namespace velmor {

LogMemoryStorage& LogMemoryStorage::Instance() { return velmor::Installed<LogMemoryStorage>::GetOrDefault(); }

void LogMemoryStorage::Install() {
  if (!_listener) _listener.emplace([this](const LogMessage& message) { OnLogMessageReceive(message); });
}

void LogMemoryStorage::OnLogMessageReceive(const LogMessage& message) {
  const std::lock_guard lock(_mutex);
  _logs.push_back({++_lastLogId, G::TimeSource().LocalNow(), std::string(message.Condition),
                   std::string(message.StackTrace), message.Type});
  while (_maxLogCount > 0 && std::ssize(_logs) > _maxLogCount) _logs.pop_front();
}

int LogMemoryStorage::MaxLogCount() const {
  const std::lock_guard lock(_mutex);
  return _maxLogCount;
}

void LogMemoryStorage::SetMaxLogCount(int maxLogCount) {
  const std::lock_guard lock(_mutex);
  _maxLogCount = maxLogCount;
}

int LogMemoryStorage::LastLogId() const {
  const std::lock_guard lock(_mutex);
  return _lastLogId;
}

std::vector<LogMemoryStorage::LogEntity> LogMemoryStorage::GetLogs(int& baseLogId) const {
  const std::lock_guard lock(_mutex);
  std::vector<LogEntity> entries(std::ranges::upper_bound(_logs, baseLogId, {}, &LogEntity::Id), _logs.end());
  if (!entries.empty()) baseLogId = entries.back().Id;
  return entries;
}

}  // namespace velmor
