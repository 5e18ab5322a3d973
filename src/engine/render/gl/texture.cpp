/*
 * Creates a texture with its storage and sampling settings, and later replaces parts of its
 * pixels. The pixel format picks one row of a table, which the constructor and later uploads both
 * use, so they agree on how the caller's bytes are read. Creating, uploading and making mipmaps
 * all bind the texture to unit 0 and leave it there.
 */
#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/driver.h"

namespace velmor::gl {
namespace {

struct Layout {
  GLint Internal;
  GLenum Channels;
  GLenum Type;
};

Layout LayoutOf(PixelFormat format) {
  // The rows follow the order of PixelFormat, whose value is the index.
  constexpr Layout kLayouts[] = {
      {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE}, {GL_R8, GL_RED, GL_UNSIGNED_BYTE}, {GL_RGBA32F, GL_RGBA, GL_FLOAT}};
  return kLayouts[static_cast<int>(format)];
}

}  // namespace

Texture::Texture(glm::ivec2 size, PixelFormat format, const void* pixels, Filter filter, Wrap wrap)
    : _size(size), _format(format) {
  const DriverCall call;
  glGenTextures(1, &_name);
  Bind();
  const Layout layout = LayoutOf(format);
  // GL otherwise expects rows to start at multiples of four bytes and would read a Red8 row of 5
  // pixels as 8 bytes. The setting belongs to the context, and Upload relies on it too.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.Internal, size.x, size.y, 0, layout.Channels, layout.Type, pixels);

  const GLint magnify = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  // Only minifying can use mipmaps; a Mipmapped texture is magnified with the plain linear filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
  if (filter == Filter::Mipmapped) GenerateMipmaps();
}

Texture::~Texture() {
  const DriverCall call;
  glDeleteTextures(1, &_name);
}

void Texture::Upload(glm::ivec2 offset, glm::ivec2 size, const void* pixels) {
  const DriverCall call;
  Bind();
  const Layout layout = LayoutOf(_format);
  glTexSubImage2D(GL_TEXTURE_2D, 0, offset.x, offset.y, size.x, size.y, layout.Channels, layout.Type, pixels);
}

void Texture::GenerateMipmaps() {
  const DriverCall call;
  Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  const DriverCall call;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _name);
}

}  // namespace velmor::gl
