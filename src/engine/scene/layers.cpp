/*
 * Turns layer names into numbers by their position in one table, and those into mask bits, so the
 * order of the names must match the constants in the header.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

namespace velmor::Layers {

std::optional<int> Find(std::string_view name) {
  static constexpr std::array<std::string_view, 5> kNames = {"Default", "UI", "Ground", "Billboard",
                                                             "IgnoreMapScrollUi"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  // "Ground" is third, so it gives 2 and its mask is 1 << 2 = 4.
  return static_cast<int>(found - kNames.begin());
}

uint32_t Mask(std::string_view name) {
  const auto layer = Find(name);
  return layer ? Mask(*layer) : 0;
}

}  // namespace velmor::Layers
