// Where a unit is seen. That is its body, which glides between the battle's steps; a unit without one is where the
// battle has it. Safe to keep: it tests false once the battle has gone.
#pragma once

#include "core/math/vector.h"
#include "core/ref.h"

namespace velmor {

class UnitBody;
class UnitObject;

struct UnitAnchor {
  Ref<const UnitObject> Unit;
  Ref<UnitBody> Body;

  explicit operator bool() const { return static_cast<bool>(Unit); }
  Vec3 Position() const;
  Vec3 Forward() const;
};

}  // namespace velmor
