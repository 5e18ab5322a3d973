// What passes between the game and the graphics driver besides drawing: the driver's name, the pace of offscreen
// frames, and the time this thread spends inside the driver.
//
// A measurement of the game's own work leaves the driver's share out: in software the driver does the drawing itself,
// on this thread as well as on its own. Every call into the driver is made inside a DriverCall, and while a DriverTime
// is alive the calls add up their time. Reading the thread's clock is a call into the kernel, so without a DriverTime
// nothing is read.
#pragma once

#include <string>

namespace velmor::gl {

// Wraps calls into the driver. Those of this folder wrap themselves; others, such as the desktop's buffer swap, are
// wrapped where they are made. Calls made within a call are counted once.
class DriverCall {
 public:
  DriverCall();
  ~DriverCall();
  DriverCall(const DriverCall&) = delete;
  DriverCall& operator=(const DriverCall&) = delete;

 private:
  bool _timed;
  double _start = 0;
};

// Counts this thread's time inside the driver from its making on. Only for measuring.
class DriverTime {
 public:
  DriverTime();
  ~DriverTime();
  DriverTime(const DriverTime&) = delete;
  DriverTime& operator=(const DriverTime&) = delete;

  double Seconds() const;

 private:
  double _start;
};

// Offscreen nothing waits for a frame to be shown, and the driver would gather the work of frame after frame, with all
// that it holds: so each frame waits until the one before it has been drawn.
class FramePacing {
 public:
  FramePacing() = default;
  ~FramePacing();
  FramePacing(const FramePacing&) = delete;
  FramePacing& operator=(const FramePacing&) = delete;

  // Waits for the frame before, marks where this one ends, and sends it off.
  void EndFrame();

 private:
  void* _lastFrameDrawn = nullptr;
};

// The driver's name for the graphics device.
std::string RendererName();

}  // namespace velmor::gl
