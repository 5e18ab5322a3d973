/*
 * Turns rectangles in a component's own plane into corners for the batch. Clipping planes are
 * first rewritten in that plane's two coordinates, so cutting is plain 2D work. What the corners
 * share waits in a template vertex, copied and completed for each one. Both outlive a call, so
 * order matters: `BeginView`, `Place`, `Sees`, then a brush before the quads that use it.
 */
#include "engine/canvas/drawing/painter.h"

#include <algorithm>

#include "engine/canvas/text/distance_field.h"

namespace velmor {
namespace {

// A box this large has no edge in sight. Square shapes use it: their neighbours would show through a softened edge.
constexpr float kEndless = 1e5f;

float Side(HalfPlane plane, Vec2 point) { return plane.x * point.x + plane.y * point.y + plane.z; }

// Rounds to the nearest byte, so 0.5 gives 128. Anything not above zero, NaN included, gives 0.
uint8_t ToByte(float fraction) { return static_cast<uint8_t>(fraction > 0 ? std::min(fraction, 1.f) * 255 + 0.5f : 0); }

bool HasEdge(const Brush& brush) { return brush.Radius > 0 || brush.Outline > 0 || brush.Blur > 0; }

}  // namespace

void Painter::BeginView(const View& view) {
  _viewProjection = view.ViewProjection();
  _pixelSize = view.PixelSize;
  _batch.Begin(_viewProjection);
}

void Painter::Place(const Mat4& world, std::span<const Vec4> clip, float alpha, bool grayscale) {
  _right = world[0];
  _up = world[1];
  _origin = world[3];
  _alpha = alpha;
  _vertex.Effects.y = grayscale ? 255 : 0;
  _cuts.clear();
  for (const Vec4& plane : clip) {
    // A point (x, y) lies at origin + right * x + up * y, so its dot product with the plane is
    // linear in x and y, and these are the coefficients.
    _cuts.emplace_back(glm::dot(plane, world[0]), glm::dot(plane, world[1]), glm::dot(plane, world[3]));
  }
}

bool Painter::Sees(const Rect& bounds) {
  bool isHidden = false;
  std::erase_if(_cuts, [&](HalfPlane plane) {
    const float middle = Side(plane, bounds.Center());
    const float reach = (std::abs(plane.x) * bounds.Width + std::abs(plane.y) * bounds.Height) / 2;
    isHidden |= middle + reach <= 0;
    // Wholly on the kept side, so the plane is dropped until the next `Place`; drawing outside
    // `bounds` would escape it. For x >= 3 and a rectangle from 0 to 10, middle is 2 and reach 5,
    // so that plane stays.
    return middle - reach >= 0;
  });
  return !isHidden;
}

float Painter::PixelsPerUnit() const {
  const auto toPixels = [&](Vec3 point) {
    const Vec4 projected = _viewProjection * Vec4(point, 1);
    return Vec2(projected) / projected.w * _pixelSize / 2.f;
  };
  const Vec2 origin = toPixels(_origin);
  return std::max(Distance(origin, toPixels(_origin + _right)), Distance(origin, toPixels(_origin + _up)));
}

PackedColor Painter::Pack(Color color, bool additive) const {
  const float alpha = Clamp01(color.A * _alpha);
  // Zero alpha makes premultiplied blending add the colour without dimming what is behind.
  return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), additive ? 0 : ToByte(alpha)};
}

void Painter::SetBrush(const Brush& brush) {
  _frame = brush.Frame;
  _hasGradient = brush.Top != brush.Bottom && _frame.Height > 0;
  _vertex.Fill = Pack(brush.Bottom, brush.Additive);
  if (_hasGradient) _top = Pack(brush.Top, brush.Additive);
  _vertex.Outline = brush.Outline > 0 ? Pack(brush.OutlineColor, brush.Additive) : PackedColor(0);
  _vertex.Effects.x = ToByte(brush.Blur / 255);
  const Vec2 half = HasEdge(brush) ? glm::max(_frame.Size() / 2.f, 0.f) : Vec2(kEndless);
  _vertex.Shape = {half.x, half.y, std::min({brush.Radius, half.x, half.y}), brush.Outline};
}

void Painter::SetGlyphShape(float fontSize, float swell) {
  // The field ends at its reach, and the last of it is needed for the soft edge.
  constexpr float kUsableReach = 0.85f;
  const float reach = DistanceField::kReach * fontSize;
  // The minus sign tells a glyph from a box, whose half width is never negative. `SetBrush`
  // overwrites the shape, so it must come first.
  _vertex.Shape = {-2 * reach, std::min(swell, reach * kUsableReach), 0, 0};
}

void Painter::Box(const Brush& brush) {
  SetBrush(brush);
  const float margin = HasEdge(brush) ? 1 + brush.Blur / 2 : 0;
  Quad(Rect::FromCenter(brush.Frame.Center(), brush.Frame.Size() + 2 * margin), _atlas.White());
}

void Painter::Quad(const Rect& rect, const TextureRegion& region, float slant) {
  if (rect.IsEmpty()) return;
  const float shift = slant * rect.Height / 2;
  const Vec2 corners[]{{rect.X - shift, rect.Y},
                       {rect.XMax() - shift, rect.Y},
                       {rect.XMax() + shift, rect.YMax()},
                       {rect.X + shift, rect.YMax()}};
  std::span<const Vec2> polygon = corners;
  if (!_cuts.empty()) {
    _polygon.assign(polygon.begin(), polygon.end());
    for (const HalfPlane& plane : _cuts) Cut(plane);
    if (_polygon.size() < 3) return;
    polygon = _polygon;
  }

  // Measured on the uncut rectangle, so a cut hides part of the picture instead of squeezing it.
  const Vec2 uvPerUnit = (region.UvMax - region.UvMin) / rect.Size();
  const Vec2 centre = _frame.Center();
  CanvasVertex* vertex = _batch.Add(*region.Texture, static_cast<int>(polygon.size()));
  for (const Vec2& point : polygon) {
    const float up = point.y - rect.Y;
    *vertex = _vertex;
    vertex->Position = _origin + _right * point.x + _up * point.y;
    // Takes back the slant at this height, so that the picture leans with the rectangle.
    vertex->Uv = region.UvMin + Vec2(point.x - rect.X + shift - slant * up, up) * uvPerUnit;
    vertex->Local = point - centre;
    if (_hasGradient) vertex->Fill = glm::mix(_vertex.Fill, _top, Clamp01((point.y - _frame.Y) / _frame.Height));
    ++vertex;
  }
}

// Walks round the convex polygon, keeping the corners on the inner side and adding a point where
// an edge crosses the plane.
void Painter::Cut(HalfPlane plane) {
  _uncut.swap(_polygon);
  _polygon.clear();
  for (size_t i = 0; i < _uncut.size(); ++i) {
    const Vec2 from = _uncut[i];
    const Vec2 to = _uncut[(i + 1) % _uncut.size()];
    const float fromSide = Side(plane, from);
    const float toSide = Side(plane, to);
    if (fromSide >= 0) _polygon.push_back(from);
    // Distances 3 and -1 put the crossing three quarters of the way along. A corner exactly on the
    // plane makes the product zero and is not added twice.
    if (fromSide * toSide < 0) _polygon.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
  }
}

}  // namespace velmor
