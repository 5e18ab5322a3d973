// Amounts come from tables and from the server, so the rules add them in 64 bits and bring the sum back through here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmor {

template <class Int = int>
constexpr Int Saturate(int64_t value) {
  return static_cast<Int>(std::clamp<int64_t>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

}  // namespace velmor
