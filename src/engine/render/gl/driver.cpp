/*
 * Sums the thread's time in outermost driver calls into one running total, from which each
 * DriverTime subtracts the value it started from. Frames are paced with one fence at a time.
 */
#include "engine/render/gl/driver.h"

#include <GLES3/gl3.h>

#include "core/time/thread_time.h"

namespace velmor::gl {
namespace {

// Only the thread that owns the context calls the driver.
int timers = 0;
int callDepth = 0;
double secondsInDriver = 0;

}  // namespace

// The choice is kept in _timed, so the destructor undoes just what the constructor did, even if a
// DriverTime began or ended in between.
DriverCall::DriverCall() : _timed(timers > 0) {
  if (_timed && callDepth++ == 0) _start = ThreadSeconds();
}

DriverCall::~DriverCall() {
  if (_timed && --callDepth == 0) secondsInDriver += ThreadSeconds() - _start;
}

DriverTime::DriverTime() : _start(secondsInDriver) { ++timers; }

DriverTime::~DriverTime() { --timers; }

double DriverTime::Seconds() const { return secondsInDriver - _start; }

FramePacing::~FramePacing() {
  const DriverCall call;
  if (_lastFrameDrawn) glDeleteSync(static_cast<GLsync>(_lastFrameDrawn));
}

void FramePacing::EndFrame() {
  const DriverCall call;
  if (_lastFrameDrawn) {
    glClientWaitSync(static_cast<GLsync>(_lastFrameDrawn), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(static_cast<GLsync>(_lastFrameDrawn));
  }
  _lastFrameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Without the flush the fence could stay queued, and the next frame's wait passes no flag to
  // send it.
  glFlush();
}

std::string RendererName() {
  const DriverCall call;
  return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

}  // namespace velmor::gl
