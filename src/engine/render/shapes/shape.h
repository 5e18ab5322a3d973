// One primitive on a node, centred on it. Units, scenery, indicators and most effects are hierarchies of these; the
// elements that templates name are in shapes.h.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/shapes/primitive.h"

namespace velmor {

struct SolidGeometry;

class Shape : public Painted {
 public:
  // The shape's own extent and place. Unlike the node's scale and position, they leave the children alone.
  Vec3 Size{1};
  Vec3 Offset{0};
  // Times the material's outline width.
  float Outline = 1;
  // Turns the top towards the camera.
  bool Billboard = false;
  Vec2 TextureOffset{0};
  Vec2 TextureScale{1};

  void AddTo(DrawList& list) override;

  bool IsSolid() const { return Blend == BlendMode::Toon || Blend == BlendMode::Unlit; }
  // Adds a solid to geometry of the caller's, whether the list's camera sees it or not, and returns its radius.
  float MergeInto(SolidGeometry& geometry, const DrawList& list, float pixelsPerUnit);

  VELMOR_COMPONENT(Shape, Painted, Size, Offset, Outline, Billboard, TextureOffset, TextureScale)

 protected:
  // Fixed from the first drawing on.
  virtual ShapeForm GetForm() const = 0;
  // What the unit mesh is stretched to.
  virtual Vec3 Extent() const { return Size; }

 private:
  struct Placement;

  Placement Place(const DrawList& list);
  void AddSolid(SolidGeometry& geometry, const Mesh& mesh, const Placement& placement, const DrawList& list) const;
  void AddHull(SolidGeometry& geometry, const Mesh& mesh, const Placement& placement, const DrawList& list) const;
  void AddTranslucent(const Mesh& mesh, const Placement& placement, DrawList& list) const;
  std::uint8_t Dissolved() const;

  std::shared_ptr<Primitive> _primitive;
};

}  // namespace velmor
