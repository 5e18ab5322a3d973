/*
 * Drains SDL's queue in each Pump and sorts what it finds: quitting and window changes become
 * notices, keys, text and pointer moves become calls on Input. All positions in one Pump are
 * mapped through the same letterbox, fitted to the window's size at its start. Text entry is
 * brought in line with the caret before any event is read.
 */
#include "engine/system/desktop_events.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/input/input.h"

namespace velmor {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

void Paste(Input& input) {
  char* text = SDL_GetClipboardText();
  input.Type(text);
  // SDL allocated the text and leaves freeing it to the caller.
  SDL_free(text);
}

// A held key repeats as further SDL_KEYDOWN events, so Backspace or Left keeps pressing.
void OnKeyDown(const SDL_Keysym& pressed, Input& input) {
  if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) Paste(input);
  if (pressed.sym == SDLK_a && (pressed.mod & KMOD_CTRL)) input.Press(Key::SelectAll);
  for (const auto& [code, key] : kKeys) {
    if (code == pressed.sym) input.Press(key);
  }
}

void OnButton(const SDL_MouseButtonEvent& button, const Letterbox& area, Input& input) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const glm::ivec2 point{button.x, button.y};
  // A release counts even outside the letterbox, so that a drag ending there still ends; a press
  // must begin inside.
  if (button.state == SDL_RELEASED) {
    input.PointerUp(area.ToScreen(point));
  } else if (area.Contains(point)) {
    input.PointerDown(area.ToScreen(point));
  }
}

// SDL captures the mouse while a button is held, and reports the first finger on a touch screen as the mouse.
void OnInputEvent(const SDL_Event& event, const Letterbox& area, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnButton(event.button, area, input);
    case SDL_MOUSEMOTION:
      return input.PointerMove(area.ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      return input.Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
      return OnKeyDown(event.key.keysym, input);
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_TEXTEDITING:
      return input.Compose(event.edit.text);
    case SDL_KEYUP:
      // On release, which comes once however long the key is held.
      if (event.key.keysym.sym == SDLK_ESCAPE) input.Back();
      return;
    default:
      return;
  }
}

}  // namespace

void DesktopEvents::Pump(Input& input, std::vector<WindowNotice>& notices) {
  glm::ivec2 size;
  SDL_GetWindowSize(&_window, &size.x, &size.y);
  const Letterbox area = Letterbox::Fit(size);
  FollowTextEntry(input, area);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) notices.push_back(WindowNotice::Quit);
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event, notices);
    OnInputEvent(event, area, input);
  }
}

void DesktopEvents::FollowTextEntry(const Input& input, const Letterbox& area) {
  const bool active = SDL_IsTextInputActive();
  if (!input.TextCaret) {
    if (active) SDL_StopTextInput();
    return;
  }
  const glm::ivec2 caret = area.ToWindow(*input.TextCaret);
  const SDL_Rect place{caret.x, caret.y, 1, 1};
  // Set on each Pump while there is a caret, so that the input method's window can follow it.
  SDL_SetTextInputRect(&place);
  if (!active) SDL_StartTextInput();
}

void DesktopEvents::OnWindowEvent(const SDL_Event& event, std::vector<WindowNotice>& notices) {
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) notices.push_back(WindowNotice::FocusLost);
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) notices.push_back(WindowNotice::FocusGained);
  // Read from the window's flags at any window event rather than from one kind of event. The
  // exchange lets only a change through: minimizing gives one Paused, and a focus change while
  // still minimized gives no second.
  const bool paused = SDL_GetWindowFlags(&_window) & SDL_WINDOW_MINIMIZED;
  if (std::exchange(_paused, paused) != paused)
    notices.push_back(paused ? WindowNotice::Paused : WindowNotice::Resumed);
}

}  // namespace velmor
