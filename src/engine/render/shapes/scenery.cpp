/*
 * Bakes the solid shapes below the node into one buffer per map square, the first time a view
 * shows the node's layer. After that, drawing only offers the patches in sight. Later changes to a
 * merged shape don't show.
 */
#include "engine/render/shapes/scenery.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/solid_buffer.h"
#include "engine/render/shapes/shape.h"
#include "engine/scene/layers.h"

namespace velmor {
namespace {

constexpr float kPatchSize = 24;
// About what the battle camera shows. The opening camera walk starts further out, so it is no guide.
constexpr float kScreenHeightInUnits = 45;

}  // namespace

Scenery::Scenery() = default;
Scenery::~Scenery() = default;

void Scenery::Merge(const DrawList& list) {
  std::map<std::pair<int, int>, std::vector<Shape*>> squares;
  for (Shape* shape : GetNode().GetComponentsInChildren<Shape>()) {
    // Billboards must turn with the camera, so they stay enabled, as do shapes that aren't solid.
    if (!shape->Enabled() || !shape->IsSolid() || shape->Billboard) continue;
    // Squares are centred on multiples of 24: x = 30 is 1.25, rounds to 1, and belongs to the
    // patch centred at 24.
    const Vec3 place = shape->GetNode().Position() / kPatchSize;
    squares[{RoundToInt(place.x), RoundToInt(place.z)}].push_back(shape);
  }

  // Fineness is fixed here for good, so it mustn't depend on where the camera happens to be.
  const float pixelsPerUnit = static_cast<float>(list.GetView().PixelSize.y) / kScreenHeightInUnits;
  SolidGeometry geometry;
  for (const auto& [square, shapes] : squares) {
    Patch& patch = _patches.emplace_back(Vec3(square.first, 0, square.second) * kPatchSize);
    geometry.Clear();
    for (Shape* shape : shapes) {
      const float radius = shape->MergeInto(geometry, list, pixelsPerUnit);
      patch.Radius = std::max(patch.Radius, Distance(patch.Centre, shape->GetNode().Position()) + radius);
      shape->SetEnabled(false);
    }
    patch.Buffer = std::make_unique<SolidBuffer>();
    patch.Buffer->Fill(geometry);
  }
}

void Scenery::AddTo(DrawList& list) {
  if (!(list.GetView().LayerMask & Layers::Mask(GetNode().Layer()))) return;
  if (!std::exchange(_merged, true)) Merge(list);
  for (const Patch& patch : _patches) {
    if (list.Sees(patch.Centre, patch.Radius)) list.Merged.push_back(patch.Buffer.get());
  }
}

}  // namespace velmor
