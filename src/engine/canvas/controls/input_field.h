// A place to type in. A tap starts editing, with the input method on; Enter ends it, and so does a press anywhere else.
// Select-all marks the whole text: what is typed next takes its place, and Backspace or Delete removes it; the arrows,
// Home and End drop the mark. What the player writes is never read as tags. A single line slides to keep the caret in
// view; a label that wraps shrinks instead.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/canvas/events/pointer_handler.h"
#include "engine/canvas/graphics/label.h"
#include "engine/input/input.h"

namespace velmor {

class InputField : public CanvasComponent, public PointerHandler {
 public:
  VELMOR_COMPONENT(InputField, Component, TextLabel, Placeholder, _text, CharacterLimit, DigitsOnly, Interactable,
                   OnValueChanged, OnEndEdit)

  // Fills a masked parent.
  Ref<Label> TextLabel;
  // Shown while there is no text.
  OptionalRef<Label> Placeholder;
  // In UTF-16 units, as the server counts; zero is no limit.
  int CharacterLimit = 0;
  bool DigitsOnly = false;
  bool Interactable = true;

  // Also for a change made by code.
  Signal<const std::string&> OnValueChanged;
  // Only on Enter: pressing something else must not send half a message.
  Signal<const std::string&> OnEndEdit;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  bool IsEditing() const { return _isEditing; }
  void BeginEditing();
  // Keeps the text, with whatever the input method was still composing, and raises no `OnEndEdit`.
  void EndEditing();

  void Affect(Inherited& inherited) const override { inherited.Grayscale |= !Interactable; }
  bool CatchesPointer() const override { return true; }
  // The selection's highlight, under the text.
  void Draw(Painter& painter) override;
  bool DrawsOverChildren() const override { return _isEditing; }
  void DrawOverChildren(Painter& painter) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { EndEditing(); }
  void OnPointerDown(const PointerEvent& event) override;

  void Apply(Key key);
  void Apply(std::string_view typed);
  void Replace(size_t begin, size_t end, std::string_view replacement);
  // In bytes, from the start; empty when nothing is selected.
  std::pair<size_t, size_t> Selection() const { return std::minmax(_anchor, _caret); }
  void Show();
  // The caret's foot in the label's space, were it before that character.
  Vec2 CaretPoint(size_t character) const;
  Vec2 CaretPoint() const;

  std::string _text;
  std::string _composition;
  // In bytes. The anchor is the selection's other end, at the caret while nothing is selected.
  size_t _caret = 0;
  size_t _anchor = 0;
  bool _isEditing = false;
  // The caret's blinking restarts here, so that it is seen while the player types.
  float _lastEditTime = 0;
};

}  // namespace velmor
