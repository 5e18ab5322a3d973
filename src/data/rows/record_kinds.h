#pragma once

#include "core/records/record.h"

namespace velmor {

// The concrete classes of a polymorphic record, for code that has one overload per class:
//
//   AiTriggerActionKinds::Visit(action, [&](const auto& concrete) { succeeded = Do(concrete); });
template <class... Kinds>
struct RecordKinds {
  // False when the record is of none of these classes.
  template <class Base, class Visitor>
  static bool Visit(const Base& record, Visitor&& visitor) {
    const ConstValueRef value = record.AsRecord();
    return ((value.Is<Kinds>() && (visitor(static_cast<const Kinds&>(record)), true)) || ...);
  }
};

}  // namespace velmor
