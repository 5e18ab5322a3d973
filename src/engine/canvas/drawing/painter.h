// What a canvas component draws with: rectangles in its node's own space, filled with a brush. Masks and partial fills
// are cut out of the geometry here, so neither costs a draw call, and what is wholly clipped away costs nothing.
#pragma once

#include <span>
#include <vector>

#include "core/math/vector.h"
#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/drawing/batch.h"
#include "engine/render/view.h"

namespace velmor {

// Keeps the points for which x * point.x + y * point.y + z is not negative.
using HalfPlane = Vec3;

struct Brush {
  // The gradient runs over this, and it is the rounded box outside which nothing is drawn.
  Rect Frame;
  Color Top;
  Color Bottom = Top;
  float Radius = 0;
  // Lies inside the frame.
  float Outline = 0;
  Color OutlineColor = Color::Clear();
  float Blur = 0;
  bool Additive = false;
};

class Painter {
 public:
  explicit Painter(FontLibrary& fonts) : _atlas(_batch, fonts) {}

  void BeginView(const View& view);
  void Flush() { _batch.Flush(); }
  Atlas& GetAtlas() { return _atlas; }

  // Sets up for one component. The clipping planes are in world space.
  void Place(const Mat4& world, std::span<const Vec4> clip, float alpha, bool grayscale);
  // Call first, with all that will be drawn. False when none of it can be seen.
  bool Sees(const Rect& bounds);
  float PixelsPerUnit() const;
  void MakeGrayscale() { _vertex.Effects.y = 255; }

  // Calls `draw` with further cuts in force.
  void WithCuts(std::initializer_list<HalfPlane> cuts, const auto& draw) {
    _cuts.insert(_cuts.end(), cuts);
    draw();
    _cuts.resize(_cuts.size() - cuts.size());
  }

  void SetBrush(const Brush& brush);
  // Turns the brush into one for glyphs of that size, thickened by `swell` units on every side.
  void SetGlyphShape(float fontSize, float swell);

  // The slant shifts each point to the right by that much per unit above the rectangle's middle.
  void Quad(const Rect& rect, const TextureRegion& region, float slant = 0);
  // The brush's whole frame in plain colour.
  void Box(const Brush& brush);

 private:
  PackedColor Pack(Color color, bool additive) const;
  void Cut(HalfPlane plane);

  Batch _batch;
  Atlas _atlas;
  Mat4 _viewProjection{1};
  Vec2 _pixelSize{0};

  Vec3 _origin{0};
  Vec3 _right{0};
  Vec3 _up{0};
  float _alpha = 1;
  std::vector<HalfPlane> _cuts;

  // Holds what all corners drawn with the brush have in common.
  CanvasVertex _vertex{};
  Rect _frame;
  PackedColor _top{0};
  bool _hasGradient = false;

  std::vector<Vec2> _polygon;
  std::vector<Vec2> _uncut;
};

}  // namespace velmor
