#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace velmor {

// Keeps the most recent items of a stream, such as the last room messages for an error report. Adding to a full queue
// drops the oldest item. One thread may add while another copies or clears.
template <class T>
class FixedSizedQueue {
 public:
  explicit FixedSizedQueue(size_t size) : Size(size) {}

  size_t Size;

  void Enqueue(T item) {
    const std::scoped_lock hold(_lock);
    _queue.push_back(std::move(item));
    while (_queue.size() > Size) _queue.pop_front();
  }
  void Clear() {
    const std::scoped_lock hold(_lock);
    _queue.clear();
  }

  // Oldest first.
  std::vector<T> ToArray() const {
    const std::scoped_lock hold(_lock);
    return {_queue.begin(), _queue.end()};
  }

 private:
  std::deque<T> _queue;
  mutable std::mutex _lock;
};

}  // namespace velmor
