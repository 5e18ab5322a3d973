/*
 * Places a shape's shared unit mesh in the world and appends its vertices and indices to the
 * buffers for drawing. AddTo does this for each view: it places the shape, drops it if it can't be
 * seen, picks a mesh by size on screen, and goes the solid or the translucent way. MergeInto takes
 * the solid way without testing for sight, as its result is kept for later views.
 */
#include "engine/render/shapes/shape.h"

#include <algorithm>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/effect_sprites.h"

namespace velmor {
namespace {

constexpr std::uint8_t kOn = 255;

glm::mat3 Scaled(const glm::mat3& axes, Vec3 scale) {
  return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z};
}

Vec3 LengthsOf(const glm::mat3& axes) {
  // The lower bound lets an axis scaled to nothing be divided by.
  return glm::max(Vec3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])), kEpsilon);
}

}  // namespace

// Where the unit mesh goes in the world.
struct Shape::Placement {
  glm::mat3 Axes;
  Vec3 Centre;
  Vec3 Lengths;
  float BoundingRadius;
  // Of its roundest part, which decides how fine the mesh must be.
  float CurveRadius;

  // A mirrored shape reverses the winding of its triangles, so its indices have to be appended the
  // other way round.
  bool IsInsideOut() const { return glm::determinant(Axes) < 0; }
};

void Shape::AddTo(DrawList& list) {
  const Placement placement = Place(list);
  // Takes the more opaque of the two colours, so that a shape clear at one end only isn't skipped.
  const float alpha = Shade(Color.WithAlpha(std::max(Color.A, Color2.value_or(Color).A)), list).A;
  if (alpha <= 0 || Dissolved() == kOn || !list.Sees(placement.Centre, placement.BoundingRadius)) return;
  // Comes after the sight test, so a fineness that only hidden shapes would need is never built.
  const Mesh& mesh = _primitive->MeshFor(placement.CurveRadius * list.PixelsPerUnit(placement.Centre));
  if (!IsSolid()) return AddTranslucent(mesh, placement, list);
  AddSolid(alpha < 1 || Dissolved() > 0 ? list.Fading : list.Opaque, mesh, placement, list);
}

float Shape::MergeInto(SolidGeometry& geometry, const DrawList& list, float pixelsPerUnit) {
  const Placement placement = Place(list);
  AddSolid(geometry, _primitive->MeshFor(placement.CurveRadius * pixelsPerUnit), placement, list);
  // Scenery measures from the node, while the bounding radius counts from the centre, which Offset
  // may have moved.
  return placement.BoundingRadius + Distance(placement.Centre, GetNode().Position());
}

Shape::Placement Shape::Place(const DrawList& list) {
  // The form is asked for only while there is no primitive, so a later change of it takes effect
  // only once the pointer has been cleared.
  if (!_primitive) _primitive = Primitive::Of(GetForm());
  const Mat4& world = GetNode().WorldMatrix();
  glm::mat3 axes(world);
  if (Billboard) {
    const glm::mat3& camera = list.CameraAxes();
    // Lays the mesh's y axis against the camera's third axis, so a flat shape that normally faces
    // up stands across it. Of the node's own axes only the lengths remain, and its local rotation
    // turns the shape within this frame.
    const glm::mat3 facing(camera[0], -camera[2], camera[1]);
    axes = Scaled(facing * glm::mat3_cast(GetNode().LocalRotation()), LengthsOf(axes));
  }
  // Must precede the scaling by Extent: the offset is in the node's units, not in multiples of the
  // shape's size.
  const Vec3 centre = Vec3(world[3]) + axes * Offset;
  axes = Scaled(axes, Extent());
  const Vec3 lengths = LengthsOf(axes);
  const Vec3 reach = lengths * _primitive->Reach();
  // Shapes are round about their y axis, so a tall thin one is judged by its width, not its
  // height.
  return {axes, centre, lengths, glm::length(reach), std::max(reach.x, reach.z)};
}

void Shape::AddSolid(SolidGeometry& geometry, const Mesh& mesh, const Placement& placement,
                     const DrawList& list) const {
  const glm::mat3 axes = placement.Axes;
  const Vec3 centre = placement.Centre;
  // Normals scale inversely: an axis of length 2 divided by 4 has length 0.5. This keeps them
  // upright on stretched shapes, but leaves them other than one unit long.
  const glm::mat3 normalAxes = Scaled(axes, 1.f / (placement.Lengths * placement.Lengths));
  const velmor::Color from = Shade(Color, list);
  const velmor::Color to = Color2 ? Shade(*Color2, list) : from;
  const Color32 flat = ToColor32(from);
  const bool graded = Color2.has_value();
  const SolidVertex::Treatment treatment{.Lit = Blend == BlendMode::Toon ? kOn : std::uint8_t{0},
                                         .Dissolved = Dissolved()};

  // Has to come before the vertices are appended, because the current vertex count is the base for
  // the new indices.
  AppendIndices(geometry.BodyIndices, mesh.Body.Indices, geometry.Vertices.Size(), placement.IsInsideOut());
  SolidVertex* out = geometry.Vertices.Append(mesh.Body.Vertices.size());
  for (const MeshVertex& vertex : mesh.Body.Vertices) {
    *out++ = {centre + axes * vertex.Position, normalAxes * vertex.Direction,
              graded ? ToColor32(Lerp(from, to, vertex.Gradient)) : flat, treatment};
  }
  AddHull(geometry, mesh, placement, list);
}

void Shape::AddHull(SolidGeometry& geometry, const Mesh& mesh, const Placement& placement, const DrawList& list) const {
  constexpr float kScreenUnitsPerOutline = 0.6f;
  const Material& material = GetMaterial();
  const float width = Outline * material.Outline * kScreenUnitsPerOutline;
  if (width <= 0) return;
  const glm::mat3 axes = placement.Axes;
  const Vec3 centre = placement.Centre;
  // Dividing by the lengths takes the shape's size out again, so the outline is as wide on a large
  // shape as on a small one.
  const glm::mat3 pushAxes = Scaled(axes, width / placement.Lengths);
  const float alpha = Color.A * Alpha * material.Alpha * list.GetStaging().Alpha;
  const Color32 color = ToColor32(material.OutlineColor.WithAlpha(material.OutlineColor.A * alpha));
  const SolidVertex::Treatment treatment{.Hull = kOn, .Dissolved = Dissolved()};

  AppendIndices(geometry.HullIndices, mesh.Hull.Indices, geometry.Vertices.Size(), placement.IsInsideOut());
  SolidVertex* out = geometry.Vertices.Append(mesh.Hull.Vertices.size());
  for (const MeshVertex& vertex : mesh.Hull.Vertices) {
    *out++ = {centre + axes * vertex.Position, pushAxes * vertex.Direction, color, treatment};
  }
}

void Shape::AddTranslucent(const Mesh& mesh, const Placement& placement, DrawList& list) const {
  const bool decal = Blend == BlendMode::Decal;
  // Decals are laid flat on the ground if there is any, except those centred further below it than
  // the decal height.
  const bool pressed = decal && list.GetStaging().HasGround && placement.Centre.y >= -DrawList::kDecalHeight;
  // There is no dissolving here, so the amount lowers the opacity instead: 51 of 255 leaves 0.8.
  const float left = 1 - Dissolved() / float{kOn};
  const velmor::Color from = Shade(Color.WithAlpha(Color.A * left), list);
  const velmor::Color to = Color2 ? Shade(Color2->WithAlpha(Color2->A * left), list) : from;
  const Color32 flat = Premultiply(from);
  // Without a texture all vertices read the same spot of the square sprite, so the colour comes
  // from the vertices alone.
  const Vec2 white = SpriteUv(EffectSprite::Square, Vec2(0.5f));

  AppendIndices(list.Effects.Indices, mesh.Body.Indices, list.Effects.Vertices.Size());
  EffectVertex* out = list.Effects.Vertices.Append(mesh.Body.Vertices.size());
  for (const MeshVertex& vertex : mesh.Body.Vertices) {
    Vec3 position = placement.Centre + placement.Axes * vertex.Position;
    // Only the height is replaced, after the transform, so the outline seen from above stays the
    // same.
    if (pressed) position.y = DrawList::kDecalHeight;
    *out++ = {position, Texture.empty() ? white : vertex.Uv * TextureScale + TextureOffset,
              Color2 ? Premultiply(Lerp(from, to, vertex.Gradient)) : flat};
  }
  EndPiece(list, placement.Centre, decal && Texture.empty());
}

std::uint8_t Shape::Dissolved() const {
  const Material& material = GetMaterial();
  // A slice amount of 1 becomes 255, at which AddTo leaves the shape out. Under other shaders
  // nothing is dissolved.
  return material.Shader == MaterialShader::Dissolve ? ToInt<std::uint8_t>(material.SliceAmount * kOn) : 0;
}

}  // namespace velmor
