// The reminders that a phone shows while the game is away: chests that have become ready, and a call to come back.
#pragma once

#include <string>
#include <vector>

namespace velmor {

struct TrackableUserContext;

namespace LocalNotices {

struct Notice {
  std::string Message;
  int Seconds = 0;
  bool operator==(const Notice&) const = default;
};

std::vector<Notice> Plan(const TrackableUserContext& uc);

// Neither does anything on a desktop. Scheduling replaces what was scheduled before.
void Schedule();
void Cancel();

}  // namespace LocalNotices
}  // namespace velmor
