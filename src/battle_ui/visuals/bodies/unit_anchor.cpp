/*
 * Reads where a unit is seen from its body, or from the battle without one; test the anchor first,
 * as an empty one has neither.
 */
#include "battle_ui/visuals/bodies/unit_anchor.h"

#include "battle/simulation/units/unit_object.h"
#include "battle_ui/visuals/bodies/unit_body.h"

namespace velmor {

Vec3 UnitAnchor::Position() const { return Body ? Body->GetNode().Position() : Unit->Position; }
Vec3 UnitAnchor::Forward() const { return Body ? Body->Forward() : Unit->Facing; }

}  // namespace velmor
