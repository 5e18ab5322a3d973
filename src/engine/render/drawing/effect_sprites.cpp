/*
 * Computes the sprite sheet, a row of square cells in the order of the enum, and the coordinates
 * that find a sprite in it. MakeSpriteSheet asks Coverage for the alpha at the centre of each
 * pixel. It and SpriteUv shrink a sprite about the middle of its cell by the same share, so the
 * two must change together.
 */
#include "engine/render/drawing/effect_sprites.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

constexpr int kCellSize = 64;
// Right only while Plus is the last sprite.
constexpr int kCellCount = static_cast<int>(EffectSprite::Plus) + 1;
// Keeps filtering from reaching the next cell.
constexpr float kUsedShare = 0.96f;

// Covered where `inside` is positive, with an edge a pixel or two wide.
float Edge(float inside) { return Clamp01(inside * kCellSize / 3); }

// `point` runs from -1 to 1.
float Coverage(EffectSprite sprite, Vec2 point) {
  const float radius = glm::length(point);
  const Vec2 folded = glm::abs(point);
  switch (sprite) {
    case EffectSprite::Square:
      return 1;
    case EffectSprite::Glow:
      return 1 - glm::smoothstep(0.f, 1.f, std::pow(radius, 0.8f));
    case EffectSprite::Dot:
      return Edge(1 - radius);
    case EffectSprite::Ring:
      return Edge(0.1f - std::abs(radius - 0.9f));
    case EffectSprite::Star:
      return Edge(1 - std::pow(folded.x, 0.6f) - std::pow(folded.y, 0.6f));
    case EffectSprite::Puff:
      // The sine gives five lobes, with the edge between 0.78 and 1 from the centre.
      return Edge(0.78f + 0.22f * std::abs(std::sin(2.5f * std::atan2(point.y, point.x))) - radius);
    case EffectSprite::Diamond:
      return Edge(1 - folded.x * 1.6f - folded.y);
    case EffectSprite::Plus:
      return Edge(std::min(0.36f - std::min(folded.x, folded.y), 1 - std::max(folded.x, folded.y)));
  }
  return 0;
}

}  // namespace

Vec2 SpriteUv(EffectSprite sprite, Vec2 point) {
  // The corner (0, 0) of Dot, the third cell, lands at u = 2.02 / 8 and v = 0.02.
  const Vec2 inCell = 0.5f + (point - 0.5f) * kUsedShare;
  return {(static_cast<float>(sprite) + inCell.x) / kCellCount, inCell.y};
}

Bitmap MakeSpriteSheet() {
  Bitmap sheet{{kCellSize * kCellCount, kCellSize}, {}};
  for (int y = 0; y < sheet.Size.y; ++y) {
    for (int x = 0; x < sheet.Size.x; ++x) {
      const Vec2 point = ((Vec2(x % kCellSize, y) + 0.5f) / float{kCellSize} * 2.f - 1.f) / kUsedShare;
      const float coverage = Coverage(static_cast<EffectSprite>(x / kCellSize), point);
      // Clear pixels are white too, or filtering would darken the edges.
      sheet.Pixels.insert(sheet.Pixels.end(), {255, 255, 255, ToInt<std::uint8_t>(coverage * 255)});
    }
  }
  return sheet;
}

}  // namespace velmor
