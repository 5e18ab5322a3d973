// A picture to draw into, with a depth buffer and optional multisampling. The window keeps one the size of its
// letterboxed area, so drawing code never has to think about the bars.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/gl/texture.h"

namespace velmor::gl {

class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, int samples);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Draws go here from now on, over the whole target.
  void Bind() const;

  // A copy of what has been drawn so far, which may be sampled while drawing goes on. Its texture is made on the
  // first call, so that a target nobody copies never holds a second picture.
  const Texture& Snapshot();

  // Shows the picture in the window's own buffer, inside black bars.
  void CopyToScreen(glm::ivec2 offset);

  // RGBA rows, bottom row first.
  std::vector<std::uint8_t> ReadPixels();

  glm::ivec2 Size() const { return _size; }

 private:
  unsigned ReadableFramebuffer();

  glm::ivec2 _size;
  std::unique_ptr<Texture> _snapshot;
  bool _multisampled;
  unsigned _framebuffer = 0;
  unsigned _snapshotFramebuffer = 0;
  unsigned _color = 0;
  unsigned _depth = 0;
};

}  // namespace velmor::gl
