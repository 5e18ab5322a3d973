// Where a shared replay lies on the server, and in this device's cache of them. The text comes from another player, so
// only a day of eight digits, a slash and a plain file name make a link at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/tasks/task.h"

namespace velmor {

class SharedReplayLink {
 public:
  static std::optional<SharedReplayLink> Parse(std::string_view replayUrl);

  // Also when the digits are no day.
  bool IsExpired() const;
  std::string Address() const;
  std::filesystem::path CachedFile() const { return CacheFolder() / _fileName; }
  // With all the other replays of its day.
  void DeleteFromCache() const;

 private:
  SharedReplayLink(std::string_view day, std::string_view fileName) : _day(day), _fileName(fileName) {}

  std::filesystem::path CacheFolder() const;

  std::string _day;
  std::string _fileName;
};

// Downloads the file unless it is in the cache, and keeps it there only if it is a valid replay. False, after a toast,
// when nothing could be downloaded.
ValueTask<bool> ProcessDownloadReplayData(SharedReplayLink link);

}  // namespace velmor
