/*
 * Answers for a group of loads by asking each listed handle afresh.
 */
#include "resources/async_handle.h"

#include <algorithm>

namespace velmor {

void AsyncGroupHandle::AddRange(const std::vector<AsyncHandle>& handles) {
  WaitingHandles.insert(WaitingHandles.end(), handles.begin(), handles.end());
}

bool AsyncGroupHandle::Completed() const { return std::ranges::all_of(WaitingHandles, &AsyncHandle::Completed); }

// Counts handles, not bytes: one completed out of four gives 0.25. The early return for an empty
// group avoids dividing zero by zero.
float AsyncGroupHandle::Progress() const {
  if (WaitingHandles.empty()) return 1;
  const auto completed = std::ranges::count_if(WaitingHandles, &AsyncHandle::Completed);
  return static_cast<float>(completed) / static_cast<float>(WaitingHandles.size());
}

}  // namespace velmor
