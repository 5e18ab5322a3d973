/*
 * Draws go into renderbuffers, which shaders cannot sample, so the colour is blitted into a
 * texture once somebody needs to sample it. Showing the picture and reading it back first ask for
 * a framebuffer with single samples: the target's own, or the snapshot's when the target is
 * multisampled. The snapshot holds the picture as it was at the latest request, not as it is now.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/gl/driver.h"
#include "engine/render/gl/state.h"

namespace velmor::gl {
namespace {

GLuint AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
  return name;
}

void Blit(GLuint from, GLuint to, glm::ivec2 offset, glm::ivec2 size) {
  // The scissor test cuts blits too, so a rectangle left by the last draw would clip the copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, offset.x, offset.y, offset.x + size.x, offset.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

// Colour and depth get the same sample count, since a framebuffer with mixed counts is incomplete.
// A count of 1 or less becomes 0, plain storage.
RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size), _multisampled(samples > 1) {
  const DriverCall call;
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  _color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, _multisampled ? samples : 0);
  _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, _multisampled ? samples : 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot draw a picture of this size.");
  }
}

RenderTarget::~RenderTarget() {
  const DriverCall call;
  // Deleting the name 0 does nothing, so a target that was never copied needs no check for its
  // snapshot framebuffer.
  for (GLuint* framebuffer : {&_framebuffer, &_snapshotFramebuffer}) glDeleteFramebuffers(1, framebuffer);
  for (GLuint* renderbuffer : {&_color, &_depth}) glDeleteRenderbuffers(1, renderbuffer);
}

void RenderTarget::Bind() const {
  const DriverCall call;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  SetViewport({0, 0, Size().x, Size().y});
}

const Texture& RenderTarget::Snapshot() {
  const DriverCall call;
  if (!_snapshot) {
    _snapshot = std::make_unique<Texture>(_size, PixelFormat::Rgba8);
    glGenFramebuffers(1, &_snapshotFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _snapshotFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _snapshot->_name, 0);
  }
  Blit(_framebuffer, _snapshotFramebuffer, {0, 0}, Size());
  // The blit leaves the snapshot bound for drawing; binding the target again lets the caller's
  // draws go on where they were.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  return *_snapshot;
}

void RenderTarget::CopyToScreen(glm::ivec2 offset) {
  const DriverCall call;
  // This has to come before the window's buffer is bound: resolving binds the target again, and
  // the black clear would then wipe the picture instead of the window.
  const GLuint source = ReadableFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ClearColor({0, 0, 0, 1});
  Blit(source, 0, offset, Size());
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() {
  std::vector<std::uint8_t> pixels(std::size_t{4} * Size().x * Size().y);
  const DriverCall call;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, ReadableFramebuffer());
  glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Samples have to be resolved before they can be read or moved sideways.
unsigned RenderTarget::ReadableFramebuffer() {
  if (!_multisampled) return _framebuffer;
  Snapshot();
  return _snapshotFramebuffer;
}

}  // namespace velmor::gl
