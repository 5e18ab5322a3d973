/*
 * Opens an SDL window with its OpenGL ES context and takes each frame through it. `Surface` owns
 * the SDL side and exists only when the window draws. `BeginFrame` binds a render target of the
 * window's own, the game draws into it, and `Present` copies it between the bars, or offscreen
 * only paces it. `Capture` reads that same target, so it needs a `BeginFrame` first. `PumpEvents`
 * joins the posted notices with the desktop's.
 */
#include "engine/system/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/state.h"
#include "engine/system/desktop_events.h"
#include "engine/system/screen.h"

namespace velmor {
namespace {

constexpr int kSmoothSamples = 4;
// The shape of the logical screen at three eighths of its size, so the smallest window has no
// bars.
constexpr glm::ivec2 kSmallestWindow{480, 270};
constexpr const char* kNoDisplay = "Velmor needs a display, and none could be opened";
constexpr const char* kNoOpenGl = "Velmor needs OpenGL ES 3, and the graphics driver does not offer it";

[[noreturn]] void Fail(const char* reason) {
  throw std::runtime_error(std::string(reason) + " (" + SDL_GetError() + ").");
}

// Set to something other than nothing.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

class VideoSystem {
 public:
  explicit VideoSystem(DisplayMode mode) {
    // Left to itself SDL falls back on an invisible driver, and the game would run unseen. A driver named in the
    // environment is respected, but an empty name is no choice at all and would leave SDL to itself.
    const bool offscreen = mode == DisplayMode::Offscreen;
    const bool isChosen = IsSet("SDL_VIDEODRIVER");
    // Wayland is tried only where a compositor says it is there: elsewhere its library complains on the console.
    const char* desktop = IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // SDL lets a variable in the environment win over a hint of default priority, but not over an
    // override. So a chosen driver stands for a window, while offscreen replaces even that one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktop,
                            offscreen || !isChosen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // Only a window has a loop that answers the quit event SDL makes of Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      // The destructor will not run, and an overriding hint would outlast this attempt.
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
      Fail(kNoDisplay);
    }
  }
  ~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Left in place, the override would also decide the driver of the next window made in this
    // process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Size.x,
                       options.Size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail(kNoOpenGl);
  if (options.Mode == DisplayMode::Window) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

// Mesa's software renderers start their names like this and may add details after it, so only the
// beginning is compared.
bool IsSoftware(std::string_view graphics) {
  return graphics.starts_with("llvmpipe") || graphics.starts_with("softpipe");
}

}  // namespace

class Window::Surface {
 public:
  explicit Surface(const WindowOptions& options)
      : _video(options.Mode),
        _window(OpenWindow(options), SDL_DestroyWindow),
        _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext),
        _events(*_window) {
    // A throw here still destroys the members already built, which closes the window and the video
    // system.
    if (!_context) Fail(kNoOpenGl);
    // The frame pacer governs the rate.
    SDL_GL_SetSwapInterval(0);
  }

  Letterbox PixelArea() const {
    glm::ivec2 size;
    // Pixels, not window units: on a dense display a window of 1280 x 720 units may have 2560 x
    // 1440 of them.
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return Letterbox::Fit(size);
  }

  std::optional<float> PixelsPerInch() const {
    float dots = 0;
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    // The diagonal density. A failed query and a density of zero both count as unknown.
    if (display < 0 || SDL_GetDisplayDPI(display, &dots, nullptr, nullptr) != 0 || dots <= 0) return std::nullopt;
    return dots;
  }

  void Swap() {
    const gl::DriverCall call;
    SDL_GL_SwapWindow(_window.get());
  }
  DesktopEvents& Events() { return _events; }

 private:
  // The order matters: each member needs those above it, and destruction runs upwards, so the
  // context goes before its window and the window before the video system.
  VideoSystem _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context;
  DesktopEvents _events;
};

Window::Window(const WindowOptions& options) : _options(options) {
  // `_surface` stays null from here on, so the methods that use it check `Draws()` or the mode
  // first.
  if (!Draws()) return;
  _surface = std::make_unique<Surface>(options);
  // Chosen only now, because the renderer's name needs a context. A count given in the options is
  // kept, and offscreen gets four even in software.
  if (_options.Samples == 0)
    _options.Samples = Mode() == DisplayMode::Window && IsSoftware(GraphicsName()) ? 1 : kSmoothSamples;
}

// Defined here because the owned classes are incomplete in the header. `_pacing` and `_frame` are
// declared after `_surface`, so they go while the context still exists.
Window::~Window() = default;

std::string Window::GraphicsName() const { return Draws() ? gl::RendererName() : "None"; }

std::optional<float> Window::PixelsPerInch() const {
  return Mode() == DisplayMode::Window ? _surface->PixelsPerInch() : std::nullopt;
}

float Window::PixelsPerScreenUnit() const {
  // A picture 1920 pixels wide gives 1920 / 1280 = 1.5.
  return Draws() ? static_cast<float>(_surface->PixelArea().Size.x) / Screen::Width : 1;
}

void Window::SetSmoothEdges(bool smooth) {
  // The sample count of a render target is fixed when it is made, so a change drops it and the
  // next `BeginFrame` makes another. Until then `Present` does nothing and `Capture` throws.
  if (std::exchange(_smoothEdges, smooth) != smooth) _frame.reset();
}

std::vector<WindowNotice> Window::PumpEvents(Input& input) {
  // Taking the list empties it, so a posted notice is delivered once.
  std::vector<WindowNotice> notices = std::exchange(_notices, {});
  if (Mode() == DisplayMode::Window) _surface->Events().Pump(input, notices);
  const auto interrupts = [](WindowNotice n) { return n == WindowNotice::FocusLost || n == WindowNotice::Paused; };
  // The release of a held pointer may never arrive after these notices. Posted ones count too, as
  // the check covers the joined list.
  if (std::ranges::any_of(notices, interrupts)) input.PointerCancel();
  return notices;
}

gl::RenderTarget& Window::BeginFrame() {
  if (!Draws()) throw std::logic_error("This window does not draw.");
  const glm::ivec2 size = _surface->PixelArea().Size;
  // Only the picture's size counts. A window going from 1280 x 720 to 1280 x 800 keeps its target,
  // and just the offset that `Present` asks for anew becomes 40.
  if (!_frame || _frame->Size() != size)
    _frame = std::make_unique<gl::RenderTarget>(size, _smoothEdges ? _options.Samples : 1);
  _frame->Bind();
  gl::FrameStatistics() = {};
  return *_frame;
}

void Window::Present() {
  if (!_frame) return;
  if (Mode() == DisplayMode::Window) {
    _frame->CopyToScreen(_surface->PixelArea().Offset);
    _surface->Swap();
    return;
  }
  if (!_pacing) _pacing = std::make_unique<gl::FramePacing>();
  _pacing->EndFrame();
}

Bitmap Window::Capture() {
  if (!_frame) throw std::logic_error("No frame has been drawn.");
  const std::vector<std::uint8_t> bottomUp = _frame->ReadPixels();
  const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * _frame->Size().x;
  Bitmap bitmap{_frame->Size(), {}};
  // The pixels start with the bottom row and a bitmap with the top one, so whole rows are copied
  // from the end. At 2 x 3 pixels a row has 8 bytes, and bytes 16-23 go first, then 8-15, then
  // 0-7.
  for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowSize) {
    bitmap.Pixels.insert(bitmap.Pixels.end(), rowEnd - rowSize, rowEnd);
  }
  // Makes the capture opaque, whatever alpha the drawing left in the target.
  for (std::size_t alpha = 3; alpha < bitmap.Pixels.size(); alpha += 4) bitmap.Pixels[alpha] = 255;
  return bitmap;
}

}  // namespace velmor
