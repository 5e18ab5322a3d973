// What pictures and texts have in common: a colour, a gradient, an outline and a shadow. Every field may be changed at
// any time and shows in the next frame.
#pragma once

#include "engine/canvas/canvas_component.h"

namespace velmor {

// The one dark colour of all outlines and shadows.
inline constexpr Color kInkColor = Color::FromRgb(0x12102b);

class Graphic : public CanvasComponent {
 public:
  VELMOR_COMPONENT(Graphic, Component, Color, Alpha, TopColor, BottomColor, Outline, OutlineColor, Shadow, ShadowOffset,
                   ShadowColor, BlocksPointer)

  // Its alpha fades the outline and the shadow too.
  velmor::Color Color;
  // A vertical gradient, multiplied with `Color`.
  velmor::Color TopColor;
  velmor::Color BottomColor;
  // Width in canvas units.
  float Outline = 0;
  velmor::Color OutlineColor = kInkColor;
  bool Shadow = false;
  Vec2 ShadowOffset{0, -3};
  velmor::Color ShadowColor = kInkColor.WithAlpha(0.5f);
  bool BlocksPointer = false;

  float Alpha() const { return Color.A; }
  void SetAlpha(float alpha) { Color.A = alpha; }

  bool CatchesPointer() const override { return BlocksPointer; }

 protected:
  velmor::Color Faded(velmor::Color color) const { return color.WithAlpha(color.A * Color.A); }
};

}  // namespace velmor
