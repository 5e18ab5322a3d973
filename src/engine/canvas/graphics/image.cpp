/*
 * Draws a picture or box in layers: shadow, body, then lip and gloss. `Draw` works out the frame,
 * asks the painter whether it is in sight and picks a way to fill. A partial fill is the whole
 * drawing seen through cuts, or a shortened pill, so shadow and relief follow it. The body is a
 * box, one quad of picture or nine quads, with the same brush settings for each.
 */
#include "engine/canvas/graphics/image.h"

#include <algorithm>
#include <array>

#include "engine/canvas/drawing/painter.h"

namespace velmor {
namespace {

constexpr float kGlossInset = 2;
constexpr float kGlossShare = 0.46f;
constexpr Color kLipColor = kInkColor.WithAlpha(0.24f);

// Keeps what lies on the side of `point` that `normal` points to.
HalfPlane Facing(Vec2 normal, Vec2 point) { return {normal, -glm::dot(normal, point)}; }

TextureRegion Part(const TextureRegion& whole, Vec2 min, Vec2 max) {
  return {whole.Texture, glm::mix(whole.UvMin, whole.UvMax, min), glm::mix(whole.UvMin, whole.UvMax, max)};
}

float Smaller(Vec2 v) { return std::min(v.x, v.y); }
float Larger(Vec2 v) { return std::max(v.x, v.y); }

}  // namespace

void Image::OnCreate() {
  // Coinciding anchors do not stretch the node, so without a size of its own it would stay empty.
  if (GetNode().Size() == Vec2(0) && GetNode().AnchorMin() == GetNode().AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
  if (Sprite) GetNode().SetSize(Sprite->NativeSize());
}

Rect Image::Frame() const {
  const Rect rect = GetNode().LocalRect();
  if (!Sprite || Mode != ImageMode::Contain || Slice != Insets()) return rect;
  // A 200 x 100 picture in a 100 x 100 rectangle has ratios 0.5 and 1; the smaller gives 100 x 50,
  // centred.
  return Rect::FromCenter(rect.Center(), Sprite->NativeSize() * Smaller(rect.Size() / Sprite->NativeSize()));
}

void Image::Draw(Painter& painter) {
  if ((!Sprite && !Solid) || Color.A <= 0 || !(FillAmount > 0)) return;
  const Rect frame = Frame();
  // The bounds must cover the soft edge and the shadow as well, because `Sees` drops the planes
  // that do not touch them.
  if (frame.IsEmpty() || !painter.Sees(Grown(frame, 1 + Blur + (Shadow ? Magnitude(ShadowOffset) : 0)))) return;
  if (Grayscale) painter.MakeGrayscale();
  if (FillAmount >= 1) {
    DrawWhole(painter, frame);
  } else if (Fill == FillDirection::Clockwise || Fill == FillDirection::CounterClockwise) {
    DrawRadialFill(painter, frame);
  } else {
    DrawLinearFill(painter, frame);
  }
}

void Image::DrawLinearFill(Painter& painter, Rect frame) const {
  const int axis = Fill == FillDirection::Up || Fill == FillDirection::Down;
  Vec2 direction{0};
  direction[axis] = Fill == FillDirection::Right || Fill == FillDirection::Up ? 1 : -1;
  const float length = frame.Size()[axis];
  const Vec2 start = frame.Center() - direction * (length / 2);
  const float filled = length * FillAmount;

  // A pill keeps its round end by getting shorter, down to a disc. Anything else is cut off straight.
  const float thickness = frame.Size()[1 - axis];
  if (!Sprite && 2 * Radius >= thickness && length > thickness) {
    Vec2 size = frame.Size();
    // At 100 x 20, a half fill gives a pill 50 long. A tenth would give 10, so a disc of 20 stands
    // at the start and is cut at 10.
    size[axis] = std::max(filled, thickness);
    frame = Rect::FromCenter(start + direction * (size[axis] / 2), size);
    if (filled >= thickness) return DrawWhole(painter, frame);
  }
  painter.WithCuts({Facing(-direction, start + direction * filled)}, [&] { DrawWhole(painter, frame); });
}

void Image::DrawRadialFill(Painter& painter, const Rect& frame) const {
  const float turn = Fill == FillDirection::Clockwise ? 1 : -1;
  const float angle = FillAmount * 2 * kPi;
  const HalfPlane firstHalf = Facing({turn, 0}, frame.Center());
  const HalfPlane behindHand = Facing({-turn * std::cos(angle), std::sin(angle)}, frame.Center());
  const auto draw = [&] { DrawWhole(painter, frame); };
  // Cuts leave a convex shape, which more than half a turn is not, so it takes two drawings. At
  // 0.75 clockwise the right half is drawn whole; then, in the left half, `behindHand` has the
  // normal (0, -1) and keeps the lower quarter.
  if (FillAmount > 0.5f) painter.WithCuts({firstHalf}, draw);
  painter.WithCuts({FillAmount > 0.5f ? -firstHalf : firstHalf, behindHand}, draw);
}

void Image::DrawWhole(Painter& painter, const Rect& frame) const {
  if (Shadow) {
    const Rect shifted = Rect::FromCenter(frame.Center() + ShadowOffset, frame.Size());
    const auto draw = [&] { DrawBody(painter, {.Frame = shifted, .Top = Faded(ShadowColor), .Radius = Radius}); };
    // A box hides all but the foot of a shadow that falls straight down, and hidden pixels take time all the same.
    const Vec2 foot(0, frame.Y + std::min(Radius, frame.Height / 2) + 1);
    // A sideways shadow shows beside the box, and a picture may be see-through, so those are drawn
    // whole. With the frame's bottom at 0 and a radius of 12, the cut lies at 13.
    !Sprite&& ShadowOffset.x == 0 && ShadowOffset.y < 0 ? painter.WithCuts({Facing({0, -1}, foot)}, draw) : draw();
  }
  DrawBody(painter,
           {frame, Color * TopColor, Color * BottomColor, Radius, Outline, Faded(OutlineColor), Blur, Additive});
  DrawRelief(painter, frame);
}

void Image::DrawBody(Painter& painter, const Brush& brush) const {
  if (!Sprite) return painter.Box(brush);
  painter.SetBrush(brush);
  Slice == Insets() ? DrawPicture(painter, brush.Frame) : DrawSliced(painter, brush.Frame);
}

void Image::DrawSliced(Painter& painter, const Rect& frame) const {
  // Borders that would overlap shrink together.
  const float scale = std::min(1.f, Smaller(frame.Size() / Slice.Total()));
  const Vec2 low(Slice.Left, Slice.Bottom);
  const Vec2 high(Slice.Right, Slice.Top);
  const std::array lines{frame.Min(), frame.Min() + low * scale, frame.Max() - high * scale, frame.Max()};
  // Left unscaled: borders shrunk on the canvas still show their full share of the picture.
  const std::array uvs{Vec2(0), low / Sprite->NativeSize(), 1.f - high / Sprite->NativeSize(), Vec2(1)};
  // The second argument is how many picture pixels fall on a screen pixel in the borders;
  // shrinking them to half doubles it.
  const TextureRegion region =
      painter.GetAtlas().Find(Sprite, velmor::Sprite::kPixelsPerUnit / (scale * painter.PixelsPerUnit()));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.Quad(Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}),
                   Part(region, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
    }
  }
}

void Image::DrawPicture(Painter& painter, const Rect& frame) const {
  // How much of the picture the frame shows, in whole pictures.
  Vec2 shown{1};
  const Vec2 scale = frame.Size() / Sprite->NativeSize();
  // A 200 x 100 picture over a 100 x 100 frame has scale (0.5, 1), so the middle half of its width
  // is shown.
  if (Mode == ImageMode::Cover) shown = scale / Larger(scale);
  if (Mode == ImageMode::Tile) shown = scale;

  // Picture pixels per screen pixel, taken from the axis that has fewer, so that its detail is not
  // lost.
  const float shrink = velmor::Sprite::kPixelsPerUnit * Smaller(shown / scale) / painter.PixelsPerUnit();
  const bool repeats = Mode == ImageMode::Tile || TextureOffset != Vec2(0);
  Atlas& atlas = painter.GetAtlas();
  // Whole pictures of offset change nothing: 1.25 acts as 0.25 and puts the centre at 0.75.
  const Vec2 middle = glm::fract(TextureOffset) + 0.5f;
  painter.Quad(frame, Part(repeats ? atlas.FindRepeating(Sprite, shrink) : atlas.Find(Sprite, shrink),
                           middle - shown / 2.f, middle + shown / 2.f));
}

void Image::DrawRelief(Painter& painter, const Rect& frame) const {
  const Rect face = Grown(frame, -Outline);
  // Less the outline, so that inner and outer corners share a centre: a pill 60 high with an
  // outline of 2 gets 28.
  const float radius = std::max(std::min(Radius, Smaller(frame.Size()) / 2) - Outline, 0.f);
  if (Lip > 0) {
    painter.SetBrush({.Frame = face, .Top = Faded(kLipColor), .Radius = radius});
    // The brush's frame is the whole face, so the strip's lower corners follow the box.
    painter.Quad({face.X, face.Y, face.Width, Lip}, painter.GetAtlas().White());
  }
  if (Gloss > 0) {
    const Rect inner = Grown(face, -kGlossInset);
    // For a face 50 high, the inner box is 46 and loses 27 from below, leaving a band of 19.
    const Rect band = Insets{.Bottom = face.Height * (1 - kGlossShare)}.Shrink(inner);
    // A band too low for the box's corners follows the box instead, and ends in a straight line.
    const float bandRadius = radius - kGlossInset;
    painter.SetBrush({.Frame = 2 * bandRadius > band.Height ? inner : band,
                      .Top = Faded(velmor::Color::White().WithAlpha(Gloss)),
                      .Radius = bandRadius});
    painter.Quad(band, painter.GetAtlas().White());
  }
}

}  // namespace velmor
