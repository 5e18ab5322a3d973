// Turns a blueprint into nodes. The whole tree is made first, then the components' fields are read and their references
// and handlers bound, and only then may any hook run.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/templates/expansion.h"

namespace velmor {

// Fills `root`, which must be inactive, and tells whether the template wants it active. Throws `ContentError`.
bool BuildBlueprint(const Blueprint& blueprint, Node& root);

}  // namespace velmor
