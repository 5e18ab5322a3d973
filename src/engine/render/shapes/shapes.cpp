/*
 * Turns the fields that a template sets into a ShapeForm, which describes the mesh, and an extent,
 * which the unit mesh is stretched to. Round supplies both for the turned shapes, and its
 * subclasses pass their own ratio to Turned or adjust the extent. Point lists are checked while
 * the attribute is read.
 */
#include "engine/render/shapes/shapes.h"

#include <algorithm>

#include "engine/scene/attribute.h"

namespace velmor {

void ReadAttribute(const Attribute& attribute, ShapePoints& value) {
  value.Points.clear();
  for (const std::string_view item : attribute.Items()) {
    const std::vector<float> numbers = attribute.With(item).Numbers();
    if (numbers.size() != 2) attribute.Reject("pairs of numbers separated by commas");
    const std::pair point{numbers[0], numbers[1]};
    // Repeated neighbours are dropped, and below so is a last point that closes the outline: "0 0,
    // 1 0, 1 0, 0 0" leaves 0 0 and 1 0.
    if (value.Points.empty() || value.Points.back() != point) value.Points.push_back(point);
  }
  if (value.Points.size() > 1 && value.Points.front() == value.Points.back()) value.Points.pop_back();
  if (value.Points.size() < 2) attribute.Reject("at least two different points");
}

namespace shapes {

Vec3 Round::Extent() const {
  return {Radius > 0 ? 2 * Radius : Size.x, Height > 0 ? Height : Size.y, Radius > 0 ? 2 * Radius : Size.z};
}

ShapeForm Round::Turned(ShapeKind kind, float ratio) const {
  constexpr int kFewestSides = 3;
  constexpr int kMostSides = 64;
  // Zero or fewer sides stay 0, which means smooth; 2 becomes 3 and 100 becomes 64.
  return {kind, std::max(ratio, 0.f), Clamp(Angle, 1, 360), Sides > 0 ? Clamp(Sides, kFewestSides, kMostSides) : 0};
}

Vec3 Sphere::Extent() const { return Radius > 0 && Height <= 0 ? Vec3(2 * Radius) : Round::Extent(); }

// A radius of 2 alone gives 4 x 2 x 4; with a height as well, Round's rule applies.
Vec3 Dome::Extent() const { return Radius > 0 && Height <= 0 ? Vec3(2, 1, 2) * Radius : Round::Extent(); }

ShapeForm Capsule::GetForm() const {
  return Turned(ShapeKind::Capsule, Clamp01(Extent().x / std::max(Extent().y, kEpsilon)));
}

ShapeForm Torus::GetForm() const {
  // The tube takes up its thickness on both sides, so at half the width the hole would close. The
  // lower bound keeps some tube.
  return Turned(ShapeKind::Torus, Clamp(Thickness / std::max(Extent().x, kEpsilon), 0.001f, 0.49f));
}

Vec3 Torus::Extent() const {
  const Vec3 extent = Round::Extent();
  return {extent.x, Height > 0 ? Height : Thickness, extent.z};
}

// The profile is closed towards the axis at both ends.
ShapeForm Lathe::GetForm() const {
  // The points "0.5 0, 0.3 1" become 0 0, 0.5 0, 0.3 1, 0 1.
  ShapeForm form = Turned(ShapeKind::Lathe);
  if (Points.Points.empty()) return form;
  form.Points.emplace_back(0, Points.Points.front().second);
  form.Points.insert(form.Points.end(), Points.Points.begin(), Points.Points.end());
  form.Points.emplace_back(0, Points.Points.back().second);
  return form;
}

ShapeForm Disc::GetForm() const { return Turned(ShapeKind::Disc, std::min(Inner, 0.999f)); }

}  // namespace shapes
}  // namespace velmor
