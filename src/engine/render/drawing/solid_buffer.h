// Solid geometry on the graphics card: refilled every frame for what moves, filled once for scenery.
#pragma once

#include "engine/render/drawing/geometry.h"
#include "engine/render/gl/vertex_array.h"

namespace velmor {

class SolidBuffer {
 public:
  // Leaves the geometry fit only for clearing.
  void Fill(SolidGeometry& geometry) {
    AppendIndices(geometry.BodyIndices, geometry.HullIndices.Items(), 0);
    _array.SetVertices(geometry.Vertices.Items());
    _array.SetIndices(geometry.BodyIndices.Items());
  }

  void Draw() const { _array.Draw(); }

 private:
  gl::VertexArray _array{{gl::Attribute::Vec3, gl::Attribute::Vec3, gl::Attribute::Color, gl::Attribute::Color}};
};

}  // namespace velmor
