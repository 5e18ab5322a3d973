/*
 * Begin empties the lists and derives from the view what culling and sizing need, so it has to run
 * before anything is added or asked for a frame.
 */
#include "engine/render/drawing/draw_list.h"

#include <algorithm>

namespace velmor {

void DrawList::Begin(const View& view, const Staging& staging) {
  Opaque.Clear();
  Fading.Clear();
  Effects.Clear();
  Merged.clear();
  _view = view;
  _staging = staging;

  const Mat4 rows = glm::transpose(view.ViewProjection());
  _depthRow = rows[3];
  // A point is inside a side when its clip x or y lies within plus or minus w, which makes each
  // side a sum or difference of rows.
  _sidePlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  // Unit normals make the dot product a distance in world units, which Sees compares with a
  // radius.
  for (Vec4& plane : _sidePlanes) plane /= glm::length(Vec3(plane));
  _axes = glm::transpose(glm::mat3(view.ViewMatrix));
  if (view.Mirrored) _axes[0] = -_axes[0];
  _pixelsPerUnit = view.Projection[1][1] * static_cast<float>(view.PixelSize.y) / 2;
}

bool DrawList::Sees(Vec3 centre, float radius) const {
  return std::ranges::all_of(_sidePlanes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

float DrawList::PixelsPerUnit(Vec3 point) const {
  // The lower limit of 1 keeps points close to or behind the camera from giving huge or negative
  // sizes.
  return _pixelsPerUnit / std::max(glm::dot(_depthRow, Vec4(point, 1)), 1.f);
}

}  // namespace velmor
