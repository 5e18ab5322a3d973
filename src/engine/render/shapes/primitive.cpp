/*
 * Turns forms into meshes and keeps these while some shape holds the Primitive. Of finds or makes
 * the one Primitive for a form, whose constructor builds a middling mesh just to measure its
 * reach. MeshFor then chooses a level by size on screen and builds it when first needed. Build
 * sends plates and polygons to the extruder, and other kinds through ProfileOf to the lathe.
 */
#include "engine/render/shapes/primitive.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <numbers>

#include "core/math/numeric.h"
#include "engine/render/shapes/extrusion.h"
#include "engine/render/shapes/lathe.h"

namespace velmor {
namespace {

using Profile = std::vector<glm::vec2>;

constexpr float kRadius = 0.5f;

// Appends part of an ellipse; angles count from straight out, upwards.
void AddArc(Profile& profile, glm::vec2 centre, glm::vec2 radii, float from, float to, int steps) {
  constexpr float kOnAxis = 1e-5f;
  for (int i = 0; i <= steps; ++i) {
    const float angle = std::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    glm::vec2 point = centre + radii * glm::vec2(std::cos(angle), std::sin(angle));
    // A rounded cosine of a quarter turn isn't quite zero, and may be negative. The lathe knows a
    // pole by a radius of exactly 0, so the point is put on the axis.
    if (point.x < kOnAxis) point.x = 0;
    profile.push_back(point);
  }
}

Profile PointsOf(const ShapeForm& form) {
  Profile points;
  for (const auto& [x, y] : form.Points) points.emplace_back(x, y);
  return points;
}

// With a top of 0 this is a cone, whose last two points fall together until Build removes one.
Profile Frustum(float radius, float top) { return {{0, -0.5f}, {radius, -0.5f}, {radius * top, 0.5f}, {0, 0.5f}}; }

Profile ProfileOf(const ShapeForm& form, int sides) {
  // A quarter arc gets at least two steps: 16 sides give 4, while 5 would give only 1.
  const int quarter = std::max((sides + 1) / 4, 2);
  const float small = kRadius * form.Ratio;
  Profile profile;
  switch (form.Kind) {
    case ShapeKind::Sphere:
      AddArc(profile, {0, 0}, {kRadius, kRadius}, -kPi / 2, kPi / 2, (sides + 1) / 2);
      break;
    case ShapeKind::Dome:
      // Starts on the axis so that the dome has a floor.
      profile.emplace_back(0, -0.5f);
      AddArc(profile, {0, -0.5f}, {kRadius, 1}, 0, kPi / 2, quarter);
      break;
    case ShapeKind::Capsule:
      // The straight wall is the gap between the two arcs. At a ratio of 0.5 it runs from y =
      // -0.25 to 0.25; at 1 it vanishes.
      AddArc(profile, {0, small - 0.5f}, {kRadius, small}, -kPi / 2, 0, quarter);
      AddArc(profile, {0, 0.5f - small}, {kRadius, small}, 0, kPi / 2, quarter);
      break;
    case ShapeKind::Torus:
      AddArc(profile, {kRadius - small, 0}, {small, 0.5f}, 0, 2 * kPi, std::max(sides / 3, 4));
      // The sine of a whole turn is not exactly 0, and the lathe takes a profile as closed only if
      // both ends are equal.
      profile.back() = profile.front();
      break;
    case ShapeKind::Cylinder:
      return Frustum(kRadius, form.Ratio);
    case ShapeKind::Box:
      // The lathe's radius goes to the corners, and those of a unit square lie 0.707 from its
      // centre.
      return Frustum(kRadius * std::numbers::sqrt2_v<float>, form.Ratio);
    case ShapeKind::Disc:
      // From the rim inwards, so that the normal points up.
      return {{kRadius, 0}, {small, 0}};
    default:
      return PointsOf(form);
  }
  return profile;
}

// A disc is textured from above, shades from its inner edge to its rim, and has no outline.
void Flatten(Mesh& disc, float hole) {
  disc.Hull = {};
  for (MeshVertex& vertex : disc.Body.Vertices) {
    const glm::vec2 place{vertex.Position.x, vertex.Position.z};
    vertex.Uv = place + 0.5f;
    // The hole must be narrower than the disc. With a hole of 0.5, radius 0.25 gives 0 and radius
    // 0.5 gives 1.
    vertex.Gradient = (glm::length(place) / kRadius - hole) / (1 - hole);
  }
}

Mesh Build(const ShapeForm& form, int roundSides) {
  if (form.Kind == ShapeKind::Plate) return ExtrudePolygon(PointsOf(form));
  if (form.Kind == ShapeKind::Polygon) return LayPolygon(PointsOf(form));

  constexpr float kCurved = 125;
  constexpr int kFewestInArc = 3;
  const int sides = form.Sides > 0 ? form.Sides : roundSides;
  LatheOptions options{.Sides = sides, .Faceted = form.Sides > 0, .Degrees = form.Degrees};
  // A part of a turn needs only its share of the sides: 16 over 90 degrees make 4. The profile
  // still gets the full number, so its own curves are no coarser.
  if (!options.Faceted) options.Sides = std::max(static_cast<int>(std::ceil(sides * form.Degrees / 360)), kFewestInArc);
  if (form.Kind == ShapeKind::Sphere || form.Kind == ShapeKind::Capsule || form.Kind == ShapeKind::Torus) {
    // At the coarsest level a sphere's profile has 3 steps of 60 degrees, which the usual limit of
    // 50 would shade as hard edges.
    options.SmoothDegrees = kCurved;
  }

  Profile profile = ProfileOf(form, sides);
  const auto coincide = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-5f; };
  // Must come before the lathe, which can't take a normal from two points in one place.
  profile.erase(std::unique(profile.begin(), profile.end(), coincide), profile.end());
  Mesh mesh = TurnProfile(profile, options);
  if (form.Kind == ShapeKind::Disc) Flatten(mesh, form.Ratio);
  return mesh;
}

}  // namespace

std::shared_ptr<Primitive> Primitive::Of(const ShapeForm& form) {
  static std::map<ShapeForm, std::weak_ptr<Primitive>> known;
  // The map holds only weak pointers, so meshes go with the last shape that uses them. The emptied
  // entry stays and is filled again on demand.
  std::weak_ptr<Primitive>& entry = known[form];
  std::shared_ptr<Primitive> primitive = entry.lock();
  if (!primitive) entry = primitive = std::make_shared<Primitive>(form);
  return primitive;
}

Primitive::Primitive(ShapeForm form) : _form(std::move(form)) {
  // 12 pixels ask for 84, and the first square of a side count to reach that is 100, so a round
  // form is measured with 10 sides.
  constexpr float kFairlyRound = 12;
  for (const MeshVertex& vertex : MeshFor(kFairlyRound).Body.Vertices)
    _reach = glm::max(_reach, glm::abs(vertex.Position));
}

const Mesh& Primitive::MeshFor(float radiusInPixels) {
  // A polygon of n sides strays r * pi^2 / (2 n^2) from its circle; this keeps that to about half a pixel.
  constexpr float kSidesSquaredPerPixel = 7;
  // A radius of 40 pixels gives 280: 16 sides squared is 256 and falls short, so 24 are used.
  // Beyond the last level the mesh stays at 48.
  const float wanted = radiusInPixels * kSidesSquaredPerPixel;
  std::size_t level = 0;
  while (level + 1 < kSidesByLevel.size() && kSidesByLevel[level] * kSidesByLevel[level] < wanted) ++level;
  auto& built = _levels[level];
  // A level is built once and never replaced, so the reference stays good as long as the Primitive
  // lives.
  if (!built) built = Build(_form, kSidesByLevel[level]);
  return *built;
}

}  // namespace velmor
