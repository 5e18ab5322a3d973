// The shapes that templates name. Each fills its `size`; round ones also take `radius` and `height` for short.
// docs/rendering.md lists them with their attributes.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/shapes/shape.h"

namespace velmor {

struct Attribute;

// Written "x y, x y, ...".
struct ShapePoints {
  std::vector<std::pair<float, float>> Points;
};
void ReadAttribute(const Attribute& attribute, ShapePoints& value);

namespace shapes {

// A shape turned about the y axis.
class Round : public Shape {
 public:
  // When above zero, these two replace their part of the size.
  float Radius = 0;
  float Height = 0;
  // So many flat sides instead of a smooth round.
  int Sides = 0;
  // The part of the turn that is there, centred on +z.
  float Angle = 360;

  VELMOR_COMPONENT(Round, Shape, Radius, Height, Sides, Angle)

 protected:
  Vec3 Extent() const override;
  ShapeForm Turned(ShapeKind kind, float ratio = 0) const;
};

class Sphere : public Round {
  ShapeForm GetForm() const override { return Turned(ShapeKind::Sphere); }
  Vec3 Extent() const override;
};

class Dome : public Round {
  ShapeForm GetForm() const override { return Turned(ShapeKind::Dome); }
  Vec3 Extent() const override;
};

class Capsule : public Round {
  ShapeForm GetForm() const override;
};

class Cone : public Round {
  ShapeForm GetForm() const override { return Turned(ShapeKind::Cylinder, 0); }
};

class Cylinder : public Round {
 public:
  // The top's width against the bottom's.
  float Top = 1;

  VELMOR_COMPONENT(Cylinder, Round, Top)

 private:
  ShapeForm GetForm() const override { return Turned(ShapeKind::Cylinder, Top); }
};

// Lies flat; its radius reaches the outside of the tube.
class Torus : public Round {
 public:
  float Thickness = 0.2f;

  VELMOR_COMPONENT(Torus, Round, Thickness)

 private:
  ShapeForm GetForm() const override;
  Vec3 Extent() const override;
};

// Any profile of "radius y" points, from the bottom up.
class Lathe : public Round {
 public:
  ShapePoints Points;

  VELMOR_COMPONENT(Lathe, Round, Points)

 private:
  ShapeForm GetForm() const override;
};

class Cube : public Shape {
 public:
  float Top = 1;

  VELMOR_COMPONENT(Cube, Shape, Top)

 private:
  ShapeForm GetForm() const override { return {.Kind = ShapeKind::Box, .Ratio = Top, .Sides = 4}; }
};

// An upright outline of "x y" points with some thickness.
class Plate : public Shape {
 public:
  ShapePoints Points;
  float Thickness = 0.1f;

  VELMOR_COMPONENT(Plate, Shape, Points, Thickness)

 private:
  ShapeForm GetForm() const override { return {.Kind = ShapeKind::Plate, .Points = Points.Points}; }
  Vec3 Extent() const override { return Size * Vec3(1, 1, Thickness); }
};

// The flat shapes lie on the ground and face up.
class Disc : public Round {
 public:
  // The hole's radius against the whole.
  float Inner = 0;

  VELMOR_COMPONENT(Disc, Round, Inner)

 private:
  ShapeForm GetForm() const override;
};

class Ring : public Disc {
 public:
  Ring() { Inner = 0.85f; }
};

class Sector : public Disc {
 public:
  Sector() { Angle = 90; }
};

// An outline of "x z" points.
class Polygon : public Shape {
 public:
  ShapePoints Points;

  VELMOR_COMPONENT(Polygon, Shape, Points)

 private:
  ShapeForm GetForm() const override { return {.Kind = ShapeKind::Polygon, .Points = Points.Points}; }
};

class Quad : public Polygon {
 public:
  Quad() { Points.Points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}; }
};

}  // namespace shapes
}  // namespace velmor
