/*
 * Turns the value tables of two enums into sorted lists of numbers, each built once and then
 * shared by all callers.
 */
#include "data/enums/numeric_values.h"

#include <algorithm>

#include "data/enums/battle.h"
#include "data/enums/units.h"

namespace velmor {
namespace {

template <TabledEnum E>
std::vector<std::underlying_type_t<E>> AscendingNumbers() {
  std::vector<std::underlying_type_t<E>> numbers;
  for (const E value : EnumValues<E>()) numbers.push_back(static_cast<std::underlying_type_t<E>>(value));
  // The table need not be ascending, as an enum may declare its values in another order.
  std::ranges::sort(numbers);
  return numbers;
}

}  // namespace

const std::vector<int>& StatusTypeExtentions::NumericValues() {
  // A local static is initialised once even if threads race, and the returned reference stays
  // valid until the program ends.
  static const std::vector<int> values = AscendingNumbers<StatusType>();
  return values;
}

const std::vector<uint8_t>& TriggerEventTypeExtentions::NumericValues() {
  static const std::vector<uint8_t> values = AscendingNumbers<TriggerEventType>();
  return values;
}

}  // namespace velmor
