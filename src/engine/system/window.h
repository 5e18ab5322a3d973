// The game's place on the desktop and its OpenGL ES 3 context. The same program runs in a resizable window, offscreen
// with a picture that can be captured, or with no drawing at all; everything else only asks Draws().
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/bitmap.h"

namespace velmor {

class Input;
namespace gl {
class FramePacing;
class RenderTarget;
}  // namespace gl

enum class DisplayMode { Window, Offscreen, None };

// A minimised window counts as paused.
enum class WindowNotice { Paused, Resumed, FocusLost, FocusGained, Quit };

struct WindowOptions {
  DisplayMode Mode = DisplayMode::None;
  std::string Title = "Velmor";
  glm::ivec2 Size{1280, 720};
  // Samples per pixel. Zero chooses: four, but one in a window drawn in software, which could not keep up.
  int Samples = 0;
};

class Window {
 public:
  // Throws, with one line fit for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  DisplayMode Mode() const { return _options.Mode; }
  bool Draws() const { return _options.Mode != DisplayMode::None; }

  // The driver's name for the graphics device, or "None".
  std::string GraphicsName() const;

  // Of the display that shows the window; none offscreen, or when the desktop does not tell.
  std::optional<float> PixelsPerInch() const;
  // Of the picture: how large the logical screen is drawn.
  float PixelsPerScreenUnit() const;

  // Smooth edges cost time, so the lower quality settings switch them off.
  void SetSmoothEdges(bool smooth);

  // Feeds the desktop's events to the input, and returns the notices that came with them or were posted.
  std::vector<WindowNotice> PumpEvents(Input& input);

  // Delivers a notice with the next events, as if the desktop had sent it.
  void Post(WindowNotice notice) { _notices.push_back(notice); }

  // Binds the frame's picture, sized to the letterboxed area, and zeroes the draw counters. Only when Draws().
  gl::RenderTarget& BeginFrame();
  void Present();

  // The last frame drawn, without the bars. Throws when there is none.
  Bitmap Capture();

 private:
  class Surface;

  WindowOptions _options;
  bool _smoothEdges = true;
  std::vector<WindowNotice> _notices;
  std::unique_ptr<Surface> _surface;
  std::unique_ptr<gl::RenderTarget> _frame;
  // Only offscreen, made with the first frame shown.
  std::unique_ptr<gl::FramePacing> _pacing;
};

}  // namespace velmor
