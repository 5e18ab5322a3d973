#include "core/math/vector3_proto.h"

namespace velmor {

VELMOR_FIELDS(Vector3Proto, X, Y, Z);

Vector3Proto EngineUtility::ToVector3Proto(Vec3 v) {
  const Vec3 scaled = v * 10000.0f;
  return {ToInt(scaled.x), ToInt(scaled.y), ToInt(scaled.z)};
}

Vec3 EngineUtility::ToVector3Engine(const Vector3Proto& v) {
  // Dividing by 10000 would differ in the last bit from what the other client computes.
  return Vec3(v.X, v.Y, v.Z) * 0.0001f;
}

}  // namespace velmor
