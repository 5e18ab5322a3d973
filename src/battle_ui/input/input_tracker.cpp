/*
 * Draws the first finger's touches into two screen-sized pixel buffers, one for movements and one
 * for presses. `Clear` sizes and blanks them, `OnFrame` paints the newest touch, and `Show`
 * uploads a changed buffer and sets whether its image is visible. Painting goes on while an image
 * is hidden, so earlier strokes are there once it is shown.
 */
#include "battle_ui/input/input_tracker.h"

#include "core/math/numeric.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"

namespace velmor {
namespace {

constexpr int kPressSize = 30;
constexpr float kLineThickness = 20;
// Yellow, and wholly transparent.
constexpr std::uint8_t kBlank[] = {255, 255, 0, 0};
constexpr float kReddening = 0.1f;

// Walks from one point to the other a pixel's length at a time, the last step landing on the end.
template <class Visit>
void Walk(Vec2 from, Vec2 to, Visit visit) {
  const Vec2 line = to - from;
  // A share of the line, not a distance: 0.02 for a length of 50. Two points in the same pixel end
  // the loop before its first visit, so the infinite step of a zero-length line is never used.
  const float step = 1 / Magnitude(line);
  const auto pixel = [](Vec2 point) { return glm::ivec2(ToInt(point.x), ToInt(point.y)); };
  Vec2 point = from;
  for (float t = 0; pixel(point) != pixel(to); t += step) {
    point = from + line * std::min(t, 1.0f);
    visit(point, line, step);
  }
}

}  // namespace

void InputTracker::Clear() {
  _lastPressedPosition = _lastPressingPosition = std::nullopt;
  const glm::ivec2 size(Screen::Size);
  for (Trace* trace : {&_moves, &_presses}) {
    trace->Pixels = {size, {}};
    // Four bytes a pixel, so 100 by 50 pixels take 20000 bytes.
    trace->Pixels.Pixels.reserve(size_t{4} * size.x * size.y);
    for (int i = 0; i < size.x * size.y; ++i)
      trace->Pixels.Pixels.insert(trace->Pixels.Pixels.end(), kBlank, kBlank + 4);
    trace->Picture = std::make_shared<Sprite>("InputTracker", trace->Pixels);
    trace->IsChanged = false;
  }
}

void InputTracker::OnFrame() {
  if (!G::Input().Touches().empty()) {
    const Touch& touch = G::Input().Touches().front();
    if (touch.Phase == TouchPhase::Began) {
      _presses.PaintSquare(touch.Position, kPressSize);
      // Joins successive presses by a line, so their order can be followed; the first press after
      // `Clear` has nothing to join.
      if (_lastPressedPosition) _presses.PaintLine(*_lastPressedPosition, touch.Position, kLineThickness);
      _lastPressedPosition = touch.Position;
    } else if (touch.Phase != TouchPhase::Ended) {
      if (_lastPressingPosition) _moves.PaintLine(*_lastPressingPosition, touch.Position, kLineThickness);
      _lastPressingPosition = touch.Position;
    }
  }
  Show(*Moves, _moves, UseInputTracking);
  Show(*Presses, _presses, UseClickTracking);
}

void InputTracker::Show(Image& image, Trace& trace, bool isShown) {
  image.SetActive(isShown);
  // Reads and resets the flag in one go, so an unchanged buffer is not uploaded again.
  if (std::exchange(trace.IsChanged, false)) trace.Picture->Repaint(trace.Pixels);
  image.Sprite = trace.Picture;
}

void InputTracker::Trace::Paint(Vec2 point) {
  // Touches count y from the bottom but the buffer's rows run from the top: at a height of 100, y
  // = 0 lands in row 99. Points outside are dropped, which lets strokes and squares run over the
  // edge.
  const int x = ToInt(point.x), y = Pixels.Size.y - 1 - ToInt(point.y);
  if (x < 0 || y < 0 || x >= Pixels.Size.x || y >= Pixels.Size.y) return;
  std::uint8_t* pixel = &Pixels.Pixels[size_t{4} * (y * Pixels.Size.x + x)];
  // Each visit takes about a tenth off the green, from 255 to about 230 and then about 204, down
  // to 0. Spots touched often therefore turn from yellow to red.
  const float green = std::max(static_cast<float>(pixel[1]) / 255 - kReddening, 0.0f);
  pixel[0] = 255;
  pixel[1] = static_cast<std::uint8_t>(RoundToInt(green * 255));
  pixel[2] = 0;
  pixel[3] = 255;
  IsChanged = true;
}

void InputTracker::Trace::PaintSquare(Vec2 center, int thickness) {
  const int half = thickness / 2;
  const int x = ToInt(center.x), y = ToInt(center.y);
  // The upper end is left out, so a thickness of 30 covers -15 to 14, exactly 30 pixels.
  for (int i = -half; i < half; ++i) {
    for (int j = -half; j < half; ++j) Paint(Vec2(static_cast<float>(x + i), static_cast<float>(y + j)));
  }
}

void InputTracker::Trace::PaintThinLine(Vec2 from, Vec2 to) {
  Walk(from, to, [this](Vec2 point, Vec2, float) { Paint(point); });
}

// A cross-stroke of the whole thickness at each step along the line.
void InputTracker::Trace::PaintLine(Vec2 from, Vec2 to, float thickness) {
  Walk(from, to, [this, thickness](Vec2 point, Vec2 line, float step) {
    // The line turned by a right angle, cut to half the thickness; `step` is one over its length.
    // For the line (30, 40) and a thickness of 20 this is (-8, 6), 10 long, and the stroke reaches
    // that far to both sides.
    const Vec2 across = Vec2(-line.y, line.x) * (thickness * step * 0.5f);
    PaintThinLine(point + across, point - across);
  });
}

}  // namespace velmor
