/*
 * Checks the window, its input, the frame pacer and the desktop device without needing a screen:
 * windows are drawn offscreen, mouse and key events are pushed into SDL's queue, and the pacer is
 * given made-up times. Variable changes the environment that SDL, Mesa and the locale lookup read,
 * so it must be set before the window or device is made.
 */
#include "engine/system/window.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "core/io/file.h"
#include "engine/input/input.h"
#include "engine/render/gl/state.h"
#include "engine/system/frame_pacer.h"
#include "engine/system/screen.h"
#include "support/core/temp_folder.h"
#include "support/engine/fake_device.h"

namespace velmor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Sets an environment variable for a scope.
class Variable {
 public:
  Variable(const char* name, const char* value) : _name(name) {
    // Copied, since the pointer from getenv may not survive the setenv below.
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  // Empty when the variable was not set at all, which the destructor restores by unsetting it.
  std::optional<std::string> _old;
};

TEST(WindowTest, TheScreenFitsBetweenBars) {
  // The picture keeps 16:9, so a height of 1080 takes a width of 1920, and the other 640 are split
  // into two bars.
  const Letterbox wide = Letterbox::Fit({2560, 1080});
  EXPECT_EQ(wide.Offset, glm::ivec2(320, 0));
  EXPECT_EQ(wide.Size, glm::ivec2(1920, 1080));
  // The screen is 1280 by 720 with y upwards, while the window has y downwards: x is (800 - 320) *
  // 2/3 = 320 and y is (1080 - 270) * 2/3 = 540.
  EXPECT_EQ(wide.ToScreen({800, 270}), glm::vec2(320, 540));
  EXPECT_EQ(wide.ToWindow({320, 540}), glm::vec2(800, 270));
  EXPECT_EQ(Letterbox::Fit({1024, 768}).Offset, glm::ivec2(0, 96));
}

TEST(WindowTest, ACaptureLeavesOutTheBarsAndSurvivesAsPng) {
  Window window({.Mode = DisplayMode::Offscreen, .Size = {800, 360}});
  window.BeginFrame();
  gl::ClearColor({1, 0, 0, 0.5f});
  const TempFolder folder;
  window.Capture().SavePng(folder / "shot.png");
  const Bitmap shot = Bitmap::Decode(*ReadFileText(folder / "shot.png"));
  EXPECT_EQ(shot.Size, glm::ivec2(640, 360));
  // The capture is opaque although the frame was cleared with half alpha.
  EXPECT_EQ(shot.At(639, 359), glm::ivec4(255, 0, 0, 255));
  EXPECT_THROW(Bitmap::Decode("not a picture"), std::runtime_error);
}

TEST(WindowTest, WithoutADisplayItSaysSoInOneLine) {
  // An empty choice of driver is no choice, and must not lead to one that shows nothing.
  for (const char* chosen : {"x11", ""}) {
    const Variable driver("SDL_VIDEODRIVER", chosen), display("DISPLAY", ""), wayland("WAYLAND_DISPLAY", ""),
        session("XDG_RUNTIME_DIR", "");
    testing::internal::CaptureStderr();
    EXPECT_THAT([] { Window({.Mode = DisplayMode::Window}); },
                testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex("Velmor needs a display[^\n]*")))
        << '"' << chosen << '"';
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing else is said";
  }
}

TEST(WindowDeathTest, WithoutOpenGlEs3ItSaysSoInOneLine) {
  // Mesa, which draws every test, offers no more than this while the variable is set. It reads it once, when it is
  // loaded, so the window is tried in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Variable version("MESA_GLES_VERSION_OVERRIDE", "2.0");
  const auto tryWindow = [] {
    try {
      Window({.Mode = DisplayMode::Offscreen});
    } catch (const std::runtime_error& error) {
      std::cerr << error.what() << '\n';
      // Code 3 tells a refusal from a window that opened, which leaves with 0.
      std::_Exit(3);
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(tryWindow(), testing::ExitedWithCode(3), "Velmor needs OpenGL ES 3[^\n]*\n$");
}

TEST(WindowTest, DesktopEventsBecomeTouchesKeysAndNotices) {
  const Variable driver("SDL_VIDEODRIVER", "offscreen");
  Window window({.Mode = DisplayMode::Window, .Size = {1000, 360}});
  Input input;
  // Clears out what opening the window may have queued, so that only the events below are counted.
  window.PumpEvents(input);
  // The bars are 180 wide here: the first click falls into one, and the second is no left click,
  // so neither may become a touch. The third gives (500 - 180) * 2 = 640 and (360 - 90) * 2 = 540.
  SDL_Event events[] = {
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 20, .y = 90}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 200, .y = 90}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 500, .y = 90}},
      {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}},
      {.type = SDL_QUIT},
  };
  for (SDL_Event& event : events) SDL_PushEvent(&event);
  EXPECT_THAT(window.PumpEvents(input), ElementsAre(WindowNotice::Quit));
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].Position, glm::vec2(640, 540));
  EXPECT_TRUE(input.BackPressed());
}

TEST(FramePacerTest, KeepsAnEvenBeatAndDoesNotRushAfterALateFrame) {
  FramePacer pacer;
  pacer.TargetFrameRate = 50;
  const auto start = FramePacer::Clock::time_point(1h);
  pacer.NextFrameTime(start);
  // A beat lasts 20 ms. The frame at 500 ms is far too late, so it runs at once and the beat
  // starts anew from there, which makes 520 the next.
  EXPECT_EQ(pacer.NextFrameTime(start + 3ms), start + 20ms);
  EXPECT_EQ(pacer.NextFrameTime(start + 500ms), start + 500ms);
  EXPECT_EQ(pacer.NextFrameTime(start + 501ms), start + 520ms);
}

TEST(DeviceTest, LanguageAndCountryComeFromTheLocale) {
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"ko_KR.UTF-8", "Korean", "KR"}, {"de_AT@euro", "German", "AT"}, {"C.UTF-8", "English", ""}};
  for (const auto& [locale, language, country] : cases) {
    // LC_ALL outranks the other locale variables, so the machine's own settings do not matter.
    const Variable setting("LC_ALL", locale);
    const DeviceInfo info = MakeDesktopDevice("None")->Info;
    EXPECT_EQ(info.Language, language);
    EXPECT_EQ(info.Country, country);
  }
}

TEST(DeviceTest, OnlyWebLinksAreOpened) {
  FakeDevice device;
  for (const char* link : {"file:///etc/passwd", "--help", "https://example.com/news", ""}) device.OpenLink(link);
  EXPECT_THAT(device.OpenedLinks, ElementsAre("https://example.com/news"));
}

}  // namespace
}  // namespace velmor
