// A two-dimensional texture. Rows are uploaded in the order given and tightly packed, so the first row is at v = 0.
#pragma once

#include <glm/vec2.hpp>

namespace velmor::gl {

enum class PixelFormat { Rgba8, Red8, RgbaFloat };

// Mipmaps follow the pixels only when GenerateMipmaps is called. Float textures must be Nearest.
enum class Filter { Nearest, Linear, Mipmapped };

enum class Wrap { Clamp, Repeat };

class Texture {
 public:
  // Without pixels the content is undefined until it is uploaded.
  Texture(glm::ivec2 size, PixelFormat format, const void* pixels = nullptr, Filter filter = Filter::Linear,
          Wrap wrap = Wrap::Clamp);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  void Upload(glm::ivec2 offset, glm::ivec2 size, const void* pixels);
  void GenerateMipmaps();
  void Bind(int unit = 0) const;

  glm::ivec2 Size() const { return _size; }

 private:
  friend class RenderTarget;

  unsigned _name = 0;
  glm::ivec2 _size;
  PixelFormat _format;
};

}  // namespace velmor::gl
