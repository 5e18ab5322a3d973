#pragma once

#include "core/records/record.h"

namespace velmor {

// The concrete classes of a polymorphic record, for code that has one overload per class:
//
//   AiTriggerActionKinds::Visit(action, [&](const auto& concrete) { succeeded = Do(concrete); });
//
// The same list tells the readers which classes a slot of the base may hold; see VELMOR_SUBTYPES_OF.
template <class... Kinds>
struct RecordKinds {
  static constexpr Subtype kSubtypes[] = {{&Kinds::kRecordType}...};

  // False when the record is of none of these classes.
  template <class Base, class Visitor>
  static bool Visit(const Base& record, Visitor&& visitor) {
    const ConstValueRef value = record.AsRecord();
    return ((value.Is<Kinds>() && (visitor(static_cast<const Kinds&>(record)), true)) || ...);
  }
};

}  // namespace velmor

// In a .cpp file, instead of VELMOR_SUBTYPES: the classes that a slot of the base may hold are those of a
// `RecordKinds` list, none of which travels under a wire number of its own.
#define VELMOR_SUBTYPES_OF(Name, Kinds) \
  constinit const std::span<const ::velmor::Subtype> Name::kSubtypes = Kinds::kSubtypes
