/*
 * Hands out texture regions for glyphs and sprites, making each on first use and caching it. Small
 * pictures are packed on shelves, rows of one height, in the shared texture; painted, repeating
 * and large ones get separate textures that age through `EndFrame`. Nothing is removed singly from
 * the shared texture: when `Allocate` finds no room, `Reset` empties it and its caches, and
 * pictures come back as they are asked for. The batch is flushed before pixels or textures that
 * waiting triangles may use are replaced.
 */
#include "engine/canvas/drawing/atlas.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

#include "core/guard.h"
#include "engine/canvas/text/distance_field.h"

namespace velmor {
namespace {

constexpr glm::ivec2 kSmallestAtlas{1024, 1024};
constexpr glm::ivec2 kLargestAtlas{4096, 2048};
constexpr int kLargestSharedSide = 1024;
constexpr int kShelfStep = 16;
constexpr int kMostHalvings = 5;
// Bilinear filtering reads two pixels each way; a little more than that does not show yet.
constexpr float kMostShrink = 2.2f;
constexpr int kIdleFramesBeforeFreeing = 600;

int HalvingsFor(float shrink) {
  int halvings = 0;
  // A shrink of 5 goes to 2.5 and then 1.25, so it takes two halvings; one of 100 stops at five.
  for (; shrink > kMostShrink && halvings < kMostHalvings; shrink /= 2) ++halvings;
  return halvings;
}

std::uint64_t KeyOf(const Sprite& sprite, int halvings, gl::Wrap wrap = gl::Wrap::Clamp) {
  // Bit 0 tells repeating from clamped, the bits from 1 hold the halvings, at most 5, and the id
  // starts at bit 8. Id 3, halved twice and repeating, gives 768 + 4 + 1 = 773.
  return sprite.Id() << 8 | halvings << 1 | (wrap == gl::Wrap::Repeat);
}

Bitmap DecodeOrBlank(const Sprite& sprite, int halvings) {
  // This one transparent pixel remains when decoding fails, and is cached like any picture, so the
  // failure is not repeated at every draw.
  Bitmap bitmap{{1, 1}, {0, 0, 0, 0}};
  RunGuarded("Decoding the picture " + sprite.Name(), [&] { bitmap = sprite.Decode(halvings); });
  return bitmap;
}

// Repeats the outermost pixels once, so that filtering never picks up a neighbour in the atlas.
Bitmap WithMargin(const Bitmap& source) {
  // The source must have at least one pixel each way. Three rows become five, taken from rows 0,
  // 0, 1, 2 and 2.
  Bitmap padded{.Size = source.Size + 2};
  padded.Pixels.resize(static_cast<std::size_t>(padded.Size.x) * padded.Size.y * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(source.Size.x) * 4;
  for (int y = 0; y < padded.Size.y; ++y) {
    const std::uint8_t* from =
        &source.Pixels[static_cast<std::size_t>(std::clamp(y - 1, 0, source.Size.y - 1)) * rowBytes];
    std::uint8_t* to = &padded.Pixels[static_cast<std::size_t>(y) * padded.Size.x * 4];
    std::memcpy(to, from, 4);
    std::memcpy(to + 4, from, rowBytes);
    std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
  }
  return padded;
}

}  // namespace

Atlas::Atlas(Batch& batch, FontLibrary& fonts) : _batch(batch), _fonts(fonts) { Reset(kSmallestAtlas); }

const GlyphImage& Atlas::Find(const Glyph& glyph) {
  // Glyphs are known by address, so a `Glyph` must stay where it is while its image is cached.
  if (const auto found = _glyphs.find(&glyph); found != _glyphs.end()) return found->second;
  const DistanceField field = DistanceField::Of(_fonts.Outline(glyph));
  const glm::vec2 size = glm::vec2(field.Picture.Size) / DistanceField::kPixelsPerEm;
  // `Insert` may empty `_glyphs` through `Reset`, so the image is complete before it goes into the
  // map.
  const GlyphImage image{Insert(field.Picture), field.TopLeft - glm::vec2(0, size.y),
                         field.TopLeft + glm::vec2(size.x, 0)};
  return _glyphs[&glyph] = image;
}

const TextureRegion& Atlas::Find(const SpritePtr& sprite, float shrink) {
  const int halvings = HalvingsFor(shrink);
  // The size after halving decides: 3000 pixels at a shrink of 1 get a separate texture, but at 5
  // they come to 750 and are shared.
  if (sprite->IsPainted() || std::max(sprite->PixelSize().x, sprite->PixelSize().y) >> halvings > kLargestSharedSide) {
    return FindSeparate(sprite, halvings, gl::Wrap::Clamp);
  }
  const std::uint64_t key = KeyOf(*sprite, halvings);
  if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second;
  const TextureRegion region = Insert(DecodeOrBlank(*sprite, halvings));
  return _sprites[key] = region;
}

const TextureRegion& Atlas::FindRepeating(const SpritePtr& sprite, float shrink) {
  return FindSeparate(sprite, HalvingsFor(shrink), gl::Wrap::Repeat);
}

const TextureRegion& Atlas::FindSeparate(const SpritePtr& sprite, int halvings, gl::Wrap wrap) {
  const std::uint64_t key = KeyOf(*sprite, halvings, wrap);
  if (const auto found = _separate.find(key); found != _separate.end()) {
    found->second.IdleFrames = 0;
    // A changed revision falls through, to decode the picture again into the same entry.
    if (found->second.Texture && found->second.Revision == sprite->Revision()) return found->second.Region;
  } else {
    // A new picture often comes in just as the one it replaces goes: the two are not held at once.
    FreeUnusedSeparate();
  }
  SeparateTexture& entry = _separate[key];
  entry.Picture = sprite;
  const Bitmap bitmap = DecodeOrBlank(*sprite, halvings);
  entry.Revision = sprite->Revision();
  if (entry.Texture && entry.Texture->Size() == bitmap.Size) {
    // Triangles already waiting must be drawn with the old pixels before these are overwritten.
    _batch.Flush();
    entry.Texture->Upload({0, 0}, bitmap.Size, bitmap.Pixels.data());
    return entry.Region;
  }
  // A different size needs a new texture, and the assignment below destroys the one the batch may
  // still refer to.
  if (entry.Texture) _batch.Flush();
  entry.Texture = std::make_unique<gl::Texture>(bitmap.Size, gl::PixelFormat::Rgba8, bitmap.Pixels.data(),
                                                gl::Filter::Linear, wrap);
  // The top row of the picture lies at v = 0, so the bottom left corner has v = 1.
  entry.Region = {entry.Texture.get(), {0, 1}, {1, 0}};
  return entry.Region;
}

void Atlas::EndFrame() {
  // Each find sets the count back to 0, so a texture goes at the 601st call after its last use.
  for (auto& [key, entry] : _separate) ++entry.IdleFrames;
  FreeUnusedSeparate();
}

void Atlas::FreeUnusedSeparate() {
  const auto unused = [](const auto& pair) {
    return pair.second.Picture.expired() || pair.second.IdleFrames > kIdleFramesBeforeFreeing;
  };
  // Leaving here when nothing is to go avoids a flush that would split the batch.
  if (std::ranges::none_of(_separate, unused)) return;
  _batch.Flush();
  std::erase_if(_separate, unused);
}

void Atlas::Reset(glm::ivec2 size) {
  _batch.Flush();
  if (!_texture || _texture->Size() != size) {
    // The old one goes first, so that the two are never held at once.
    _texture.reset();
    _texture = std::make_unique<gl::Texture>(size, gl::PixelFormat::Rgba8);
  }
  _shelves.clear();
  _glyphs.clear();
  _sprites.clear();
  _white = Insert({{1, 1}, {255, 255, 255, 255}});
  // Both corners are moved to the middle of the white pixel, so every point of a plain shape
  // samples pure white.
  _white.UvMin = _white.UvMax = (_white.UvMin + _white.UvMax) / 2.f;
}

glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
  const glm::ivec2 atlasSize = _texture->Size();
  // Heights are rounded up to steps of 16, 35 to 48, so that pictures of nearly equal height can
  // share a shelf.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const auto hasRoom = [&](const Shelf& shelf) { return shelf.Used + size.x <= atlasSize.x; };
  const auto take = [&](Shelf& shelf) {
    shelf.Used += size.x;
    return glm::ivec2(shelf.Used - size.x, shelf.Top);
  };
  for (Shelf& shelf : _shelves) {
    if (shelf.Height == height && hasRoom(shelf)) return take(shelf);
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
  if (top + height <= atlasSize.y && size.x <= atlasSize.x) {
    _shelves.push_back({top, height, size.x});
    return {0, top};
  }
  // With no room left for a shelf of its own, the lowest of the taller shelves that has room will do.
  Shelf* lowest = nullptr;
  for (Shelf& shelf : _shelves) {
    if (shelf.Height > height && hasRoom(shelf) && (!lowest || shelf.Height < lowest->Height)) lowest = &shelf;
  }
  if (lowest) return take(*lowest);
  // Wider first, so that a square atlas becomes twice as wide as high and the next one square again.
  const bool isSquare = atlasSize.x == atlasSize.y;
  // The sizes run 1024x1024, 2048x1024, 2048x2048 and 4096x2048, where the limit holds them. The
  // call below repeats until the picture fits, so it must fit an empty atlas of the largest size.
  Reset(glm::min(kLargestAtlas, atlasSize * (isSquare ? glm::ivec2(2, 1) : glm::ivec2(1, 2))));
  return Allocate(size);
}

TextureRegion Atlas::Insert(const Bitmap& bitmap) {
  const Bitmap padded = WithMargin(bitmap);
  const glm::ivec2 corner = Allocate(padded.Size);
  // This area has not been handed out since the last `Reset`, so no waiting triangle reads it and
  // no flush is needed.
  _texture->Upload(corner, padded.Size, padded.Pixels.data());
  // Read only after `Allocate`, which may have put a texture of another size in place.
  const glm::vec2 atlasSize(_texture->Size());
  // The added 1 steps over the margin: a 32-pixel picture at corner (0, 16) spans pixels 1 to 33
  // across and 17 to 49 down.
  const glm::vec2 topLeft = glm::vec2(corner + 1) / atlasSize;
  const glm::vec2 bottomRight = glm::vec2(corner + 1 + bitmap.Size) / atlasSize;
  return {_texture.get(), {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace velmor
