// A picture, a rounded box, or a picture in a rounded box. Panels, buttons and bars are boxes and need no file. An
// image catches the pointer however transparent it is, unless `BlocksPointer` is switched off.
#pragma once

#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/alignment.h"

namespace velmor {

struct Brush;

// How a picture meets a rectangle of another shape: whole inside it, cropped to cover it, distorted, or repeated.
VELMOR_ENUM(ImageMode, int, Contain, Cover, Stretch, Tile);

// The way a partial fill grows. The round ones start at the top.
VELMOR_ENUM(FillDirection, int, Right, Left, Up, Down, Clockwise, CounterClockwise);

class Image : public Graphic {
 public:
  VELMOR_COMPONENT(Image, Graphic, Sprite, Solid, Mode, Slice, TextureOffset, Fill, FillAmount, Radius, Gloss, Lip,
                   Blur, Additive, Grayscale)

  SpritePtr Sprite;
  // Without a sprite, a solid image is a box of its colour; any other shows nothing, as while its picture loads.
  bool Solid = false;
  ImageMode Mode = ImageMode::Contain;
  // Nine-slice borders in canvas units. They keep their size while the middle stretches, whatever the mode.
  Insets Slice;
  // In whole pictures; the picture wraps round.
  Vec2 TextureOffset{0};

  FillDirection Fill = FillDirection::Right;
  float FillAmount = 1;

  // At most half the shorter side, so any large number makes a pill or a disc.
  float Radius = 0;
  // Opacity of the light band over the upper part.
  float Gloss = 0;
  // Height of the darker strip along the bottom.
  float Lip = 0;
  // Width of a box's soft edge, for glows.
  float Blur = 0;
  bool Additive = false;
  bool Grayscale = false;

  Image() { BlocksPointer = true; }

  // Gives the node the size of the sprite, if there is one.
  void SetNativeSize();

  void Draw(Painter& painter) override;

 private:
  void OnCreate() override;

  Rect Frame() const;
  void DrawLinearFill(Painter& painter, Rect frame) const;
  void DrawRadialFill(Painter& painter, const Rect& frame) const;
  void DrawWhole(Painter& painter, const Rect& frame) const;
  void DrawBody(Painter& painter, const Brush& brush) const;
  void DrawSliced(Painter& painter, const Rect& frame) const;
  void DrawPicture(Painter& painter, const Rect& frame) const;
  void DrawRelief(Painter& painter, const Rect& frame) const;
};

class Box : public Image {
 public:
  VELMOR_COMPONENT(Box, Image)

  Box() { Solid = true; }
};

}  // namespace velmor
