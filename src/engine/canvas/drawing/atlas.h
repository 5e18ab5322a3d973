// The one texture that sprites and glyphs share, filled as they are first drawn. A sprite goes in at about the size it
// has on screen, which keeps small icons smooth without mipmaps. The texture starts small: when there is no room left
// it starts afresh twice the size, and once at its largest, afresh at that size.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/drawing/batch.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/text/font_library.h"

namespace velmor {

struct TextureRegion {
  const gl::Texture* Texture = nullptr;
  // Of the bottom left and the top right corner.
  glm::vec2 UvMin{0};
  glm::vec2 UvMax{0};
};

struct GlyphImage {
  TextureRegion Region;
  // In ems from the pen position.
  glm::vec2 Min{0};
  glm::vec2 Max{0};
};

// Every result is good only until the next call.
class Atlas {
 public:
  // The batch is flushed before anything it may refer to is thrown out.
  Atlas(Batch& batch, FontLibrary& fonts);

  const TextureRegion& White() const { return _white; }
  const GlyphImage& Find(const Glyph& glyph);
  // Shrink is how many of the sprite's pixels fall on one of the screen's. A damaged sprite is logged and shows
  // nothing.
  const TextureRegion& Find(const SpritePtr& sprite, float shrink);
  // In a texture of its own, which repeats beyond the region.
  const TextureRegion& FindRepeating(const SpritePtr& sprite, float shrink);

  // Frees the separate textures whose sprite is gone, or that have not been drawn for a while.
  void EndFrame();

 private:
  struct Shelf {
    int Top;
    int Height;
    int Used;
  };

  struct SeparateTexture {
    std::unique_ptr<gl::Texture> Texture;
    std::weak_ptr<const Sprite> Picture;
    TextureRegion Region;
    int IdleFrames = 0;
    std::uint64_t Revision = 0;
  };

  const TextureRegion& FindSeparate(const SpritePtr& sprite, int halvings, gl::Wrap wrap);
  // Those whose sprite is gone or that have not been drawn for a while.
  void FreeUnusedSeparate();
  void Reset(glm::ivec2 size);
  glm::ivec2 Allocate(glm::ivec2 size);
  TextureRegion Insert(const Bitmap& bitmap);

  Batch& _batch;
  FontLibrary& _fonts;
  std::unique_ptr<gl::Texture> _texture;
  std::vector<Shelf> _shelves;
  TextureRegion _white;
  std::unordered_map<const Glyph*, GlyphImage> _glyphs;
  std::unordered_map<std::uint64_t, TextureRegion> _sprites;
  std::unordered_map<std::uint64_t, SeparateTexture> _separate;
};

}  // namespace velmor
