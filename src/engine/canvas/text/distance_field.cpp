/*
 * Turns a glyph's straight edges into a picture whose alpha tells the distance to the outline and
 * the side. Of() finds the bounds, adds the reach all round and passes each edge to the grid
 * twice: once to lower the distances of nearby pixels, once to note where rows cross it. ToBitmap
 * then joins both, the distance giving the amount and the winding number the sign.
 */
#include "engine/canvas/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace velmor {
namespace {

constexpr float kReachPixels = DistanceField::kReach * DistanceField::kPixelsPerEm;

// Edges come in pixel coordinates, where the centre of the pixel in column x and row y is (x, y).
struct Grid {
  glm::ivec2 Size;
  // Starting at the full reach, 12 pixels, caps the distance for pixels no edge comes near.
  std::vector<float> SquaredDistance = std::vector<float>(Index(0, Size.y), kReachPixels* kReachPixels);
  // How the winding number changes on entering a pixel from the left.
  std::vector<int> WindingStep = std::vector<int>(Index(0, Size.y));

  // Where the pixel in column x and row y lies in the rows one after the other.
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(Size.x) + static_cast<size_t>(x);
  }

  void MeasureAround(glm::vec2 from, glm::vec2 to) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - kReachPixels), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + kReachPixels), Size - 1);
    const float runX = to.x - from.x;
    const float runY = to.y - from.y;
    const float squaredLength = runX * runX + runY * runY;
    for (int y = first.y; y <= last.y; ++y) {
      float* row = &SquaredDistance[Index(0, y)];
      for (int x = first.x; x <= last.x; ++x) {
        const float along = std::clamp(((x - from.x) * runX + (y - from.y) * runY) / squaredLength, 0.f, 1.f);
        const float offX = x - from.x - runX * along;
        const float offY = y - from.y - runY * along;
        row[x] = std::min(row[x], offX * offX + offY * offY);
      }
    }
  }

  void CountCrossings(glm::vec2 from, glm::vec2 to) {
    // The lower end counts and the upper does not, so a corner shared by two rising edges is
    // crossed once. An edge from y = 1 to 3 counts in rows 1 and 2; a level one in none, which
    // also avoids dividing by zero.
    for (int y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < std::max(from.y, to.y); ++y) {
      const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
      WindingStep[Index(static_cast<int>(std::ceil(x)), y)] += to.y > from.y ? 1 : -1;
    }
  }

  Bitmap ToBitmap() const {
    Bitmap bitmap{Size, std::vector<std::uint8_t>(SquaredDistance.size() * 4, 255)};
    int winding = 0;
    for (size_t i = 0; i < SquaredDistance.size(); ++i) {
      // The sum runs on from row to row. This relies on closed outlines, whose steps cancel within
      // each row.
      winding += WindingStep[i];
      // A pixel 6 inside gives 0.5 and an alpha of 191; beyond the reach it is 255 inside and 0
      // outside.
      const float inside = std::sqrt(SquaredDistance[i]) / kReachPixels * (winding ? 1 : -1);
      bitmap.Pixels[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * inside));
    }
    return bitmap;
  }
};

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline) {
  glm::vec2 low = outline.empty() ? glm::vec2(0) : outline.front().From;
  glm::vec2 high = low;
  for (const OutlineEdge& edge : outline) {
    low = glm::min(low, edge.To);
    high = glm::max(high, edge.To);
  }
  const glm::vec2 topLeft(low.x - kReach, high.y + kReach);
  // Flips y to run downwards; the half pixel puts whole coordinates at pixel centres.
  const auto toPixels = [&](glm::vec2 point) { return (point - topLeft) * glm::vec2(1, -1) * kPixelsPerEm - 0.5f; };

  Grid grid{.Size = glm::ivec2(glm::ceil((high - low + 2 * kReach) * kPixelsPerEm))};
  for (const OutlineEdge& edge : outline) {
    grid.MeasureAround(toPixels(edge.From), toPixels(edge.To));
    grid.CountCrossings(toPixels(edge.From), toPixels(edge.To));
  }
  return {grid.ToBitmap(), topLeft};
}

}  // namespace velmor
