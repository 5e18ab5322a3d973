// Everything one view is about to draw. Drawables ask it what can be seen and how large, and append their triangles;
// the painter then draws the lot.
#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <optional>
#include <vector>

#include "engine/render/drawing/geometry.h"
#include "engine/render/view.h"

namespace velmor {

class SolidBuffer;

// How a view differs from others besides its camera.
struct Staging {
  // Towards the light.
  Vec3 LightDirection = kUp;
  // The world has one at y = 0; a page has not.
  bool HasGround = true;
  float Alpha = 1;
  float OutlineScale = 1;
  // In pixels.
  std::optional<glm::ivec4> Scissor;
};

class DrawList {
 public:
  // Flat scenery lies below the first, ground marks at it, and the foot of an outline at the second.
  static constexpr float kDecalHeight = 0.06f;
  static constexpr float kOutlineFloor = 0.07f;

  SolidGeometry Opaque;
  // Solids that are translucent or dissolving.
  SolidGeometry Fading;
  EffectGeometry Effects;
  std::vector<const SolidBuffer*> Merged;

  void Begin(const View& view, const Staging& staging);

  const View& GetView() const { return _view; }
  const Staging& GetStaging() const { return _staging; }
  bool HasSolids() const { return !Opaque.IsEmpty() || !Fading.IsEmpty() || !Merged.empty(); }

  bool Sees(Vec3 centre, float radius) const;
  // How many pixels one world unit covers there.
  float PixelsPerUnit(Vec3 point) const;
  float DistanceTo(Vec3 point) const { return glm::dot(point, _axes[2]); }
  // The screen's right, up and forward, in the world.
  const glm::mat3& CameraAxes() const { return _axes; }

 private:
  View _view;
  Staging _staging;
  std::array<Vec4, 4> _sidePlanes;
  Vec4 _depthRow;
  glm::mat3 _axes{1};
  float _pixelsPerUnit = 1;
};

}  // namespace velmor
