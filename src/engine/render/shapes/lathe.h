// Makes meshes by turning a profile about the y axis. Nearly every primitive is one: a box is a cylinder with four flat
// sides, and a disc a profile with no height.
#pragma once

#include <span>

#include "engine/render/shapes/mesh.h"

namespace velmor {

struct LatheOptions {
  int Sides = 8;
  // Flat sides instead of a smooth round.
  bool Faceted = false;
  // The part of the turn that is made, centred on +z.
  float Degrees = 360;
  // Neighbouring stretches of the profile that turn by less than this are shaded as one curve.
  float SmoothDegrees = 50;
};

// Profile points are (radius, y), in counter-clockwise order: outwards along the bottom, up, and back in.
// A profile that ends where it began makes a closed tube.
Mesh TurnProfile(std::span<const glm::vec2> profile, const LatheOptions& options);

}  // namespace velmor
