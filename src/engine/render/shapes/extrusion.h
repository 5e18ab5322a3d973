// Makes meshes from a simple polygon, convex or not, given in either direction: shields, blades, wings, arrows.
#pragma once

#include <span>

#include "engine/render/shapes/mesh.h"

namespace velmor {

// The polygon stands in the xy plane and is one unit thick in z.
Mesh ExtrudePolygon(std::span<const glm::vec2> points);

// The polygon lies on the ground, its y along z, and faces up.
Mesh LayPolygon(std::span<const glm::vec2> points);

}  // namespace velmor
