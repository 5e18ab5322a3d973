// Translates SDL's events for one window into calls on Input and window notices. It also switches the desktop's input
// method on and off as the text fields ask.
#pragma once

#include <vector>

#include "engine/system/screen.h"
#include "engine/system/window.h"

struct SDL_Window;
union SDL_Event;

namespace velmor {

class DesktopEvents {
 public:
  explicit DesktopEvents(SDL_Window& window) : _window(window) {}

  void Pump(Input& input, std::vector<WindowNotice>& notices);

 private:
  void FollowTextEntry(const Input& input, const Letterbox& area);
  void OnWindowEvent(const SDL_Event& event, std::vector<WindowNotice>& notices);

  SDL_Window& _window;
  bool _paused = false;
};

}  // namespace velmor
