// A camera looks along its node's +z and draws the layers it sees, over the cameras of lower depth. Screen points are
// logical, 1280 x 720 from the bottom left; viewport points run from 0 to 1. Every conversion honours the mirror.
#pragma once

#include <cstdint>

#include "engine/render/rays/ray.h"
#include "engine/render/roster.h"
#include "engine/render/view.h"
#include "engine/scene/layers.h"

namespace velmor {

struct Attribute;

// Written as layer names: "Default Ground".
struct LayerSet {
  std::uint32_t Mask = 0;
};
void ReadAttribute(const Attribute& attribute, LayerSet& value);

class Camera : public Listed<Camera> {
 public:
  // Vertical, in degrees.
  float FieldOfView = 40;
  float Near = 1;
  float Far = 500;
  int Depth = 0;
  LayerSet Sees{Layers::Mask(Layers::kDefault) | Layers::Mask(Layers::kGround)};
  // The first camera's fills the screen.
  Color Background = Color::Black();
  // The part of the screen it draws into, as x, y, width and height from 0 to 1.
  Vec4 Viewport{0, 0, 1, 1};
  // Flips the picture left to right.
  bool Mirrored = false;

  float Aspect() const;
  View GetView(glm::ivec2 pixelSize = {}) const;

  // The z of these points is the distance in front of the camera.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  Vec2 ViewportToScreenPoint(Vec2 viewport) const;

  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  VELMOR_COMPONENT(Camera, Component, FieldOfView, Near, Far, Depth, Sees, Background, Viewport, Mirrored)

 protected:
  virtual Mat4 Lens() const;
  virtual Mat4 Pose() const;
};

// Sees the world as the screen's canvas is drawn, wherever its own node is: one unit per canvas unit, the origin at the
// screen's centre. It draws nothing itself and is there for conversions and rays.
class UiCamera : public Camera {
 public:
  UiCamera();

 private:
  Mat4 Lens() const override;
  Mat4 Pose() const override { return Mat4(1); }
};

// The sun: it shines along its node's +z. Without one the light comes from the viewer's upper left.
class Light : public Listed<Light> {};

}  // namespace velmor
