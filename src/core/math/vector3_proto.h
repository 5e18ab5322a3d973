#pragma once

#include "core/math/vector.h"
#include "core/records/record.h"

namespace velmor {

// A position or direction as it travels between clients, in ten-thousandths of a unit.
struct Vector3Proto {
  int X = 0;
  int Y = 0;
  int Z = 0;
  VELMOR_RECORD(Vector3Proto);
};

namespace EngineUtility {

// Truncates toward zero.
Vector3Proto ToVector3Proto(Vec3 v);
Vec3 ToVector3Engine(const Vector3Proto& v);

}  // namespace EngineUtility
}  // namespace velmor
