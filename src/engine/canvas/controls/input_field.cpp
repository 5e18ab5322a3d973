#include "engine/canvas/controls/input_field.h"

#include "core/text/utf.h"
#include "core/time/frame_time.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/painter.h"

namespace velmor {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
// In ems, about the baseline.
constexpr float kCaretDepth = 0.2f;
constexpr float kCaretHeight = 1.1f;

size_t NextOffset(std::string_view text, size_t offset) {
  if (offset < text.size()) NextCodePoint(text, offset);
  return offset;
}

}  // namespace

void InputField::OnCreate() {
  TextLabel->RichText = false;
  TextLabel->BestFit = TextLabel->Wrap;
  Show();
}

void InputField::SetText(std::string text) {
  text = ToValidUtf8(text);
  if (CharacterLimit > 0) text.resize(Utf16Prefix(text, CharacterLimit).size());
  Replace(0, _text.size(), text);
}

void InputField::BeginEditing() {
  if (_isEditing || !Interactable) return;
  if (const Ref<InputField> other = std::exchange(G::Canvases().Editing, this); other && other != this) {
    other->EndEditing();
  }
  _isEditing = true;
  _caret = _text.size();
  _lastEditTime = G::Time().RealTime();
  Show();
}

void InputField::EndEditing() {
  if (!std::exchange(_isEditing, false)) return;
  G::Input().TextCaret.reset();
  G::Input().Compose("");
  if (TextLabel) Apply(std::exchange(_composition, ""));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  BeginEditing();
  if (!_isEditing || !_composition.empty()) return;
  const Vec2 point = Vec2(TextLabel->GetNode().WorldToLocal(ScreenToCanvas(event.Position))) -
                     Vec2(0, (kCaretHeight / 2 - kCaretDepth) * TextLabel->Layout().FontSize);
  // Being on the right line counts for much more than being close along it.
  constexpr Vec2 kWeights{1, 100};
  float nearest = std::numeric_limits<float>::max();
  for (size_t character = 0, offset = 0;; ++character, offset = NextOffset(_text, offset)) {
    if (const float distance = glm::dot(glm::abs(CaretPoint(character) - point), kWeights); distance < nearest) {
      nearest = distance;
      _caret = offset;
    }
    if (offset == _text.size()) break;
  }
}

void InputField::OnFrame() {
  if (!Interactable) EndEditing();
  if (!_isEditing) return;
  const Input& input = G::Input();
  _composition = input.Composition();
  for (const Keystroke& keystroke : input.Keystrokes()) {
    if (_isEditing) std::visit([this](const auto& stroke) { Apply(stroke); }, keystroke);
    _lastEditTime = G::Time().RealTime();
  }
  Show();
}

void InputField::Apply(Key key) {
  switch (key) {
    case Key::Enter:
      EndEditing();
      return OnEndEdit(std::string(_text));
    case Key::Backspace:
      return Replace(PreviousCodePointOffset(_text, _caret), _caret, "");
    case Key::Delete:
      return Replace(_caret, NextOffset(_text, _caret), "");
    case Key::Left:
      _caret = PreviousCodePointOffset(_text, _caret);
      return;
    case Key::Right:
      _caret = NextOffset(_text, _caret);
      return;
    case Key::Home:
      _caret = 0;
      return;
    case Key::End:
      _caret = _text.size();
      return;
  }
}

void InputField::Apply(std::string_view typed) {
  std::string accepted;
  for (char32_t character : ToUtf32(typed)) {
    if (character == U'\n' || character == U'\t') character = U' ';
    if (DigitsOnly ? character >= U'0' && character <= U'9' : character >= U' ') AppendUtf8(accepted, character);
  }
  const int room = CharacterLimit - Utf16Length(_text);
  Replace(_caret, _caret, CharacterLimit > 0 ? Utf16Prefix(accepted, std::max(room, 0)) : accepted);
}

void InputField::Replace(size_t begin, size_t end, std::string_view replacement) {
  const std::string before = _text;
  _text.replace(begin, end - begin, replacement);
  _caret = begin + replacement.size();
  Show();
  if (_text != before) OnValueChanged(std::string(_text));
}

void InputField::Show() {
  TextLabel->Text = std::string(_text).insert(_caret, _composition);
  if (Placeholder) Placeholder->SetActive(TextLabel->Text.empty());

  Node& line = TextLabel->GetNode();
  float shift = 0;
  if (_isEditing && !TextLabel->Wrap) {
    const Rect view = line.LocalRect();
    const float right = view.XMax() - kCaretWidth;
    // As little sliding as shows the caret, and none that would leave a gap after the text.
    shift = Clamp(line.AnchoredPosition().x, view.X - CaretPoint().x, right - CaretPoint().x);
    shift = std::min(0.f, std::max(shift, right - CaretPoint(TextLabel->Layout().Glyphs.size()).x));
  }
  line.SetAnchoredPosition({shift, line.AnchoredPosition().y});
  if (_isEditing) G::Input().TextCaret = CanvasToScreen(line.LocalToWorld({CaretPoint(), 0}));
}

Vec2 InputField::CaretPoint(size_t character) const {
  const TextLayout& layout = TextLabel->Layout();
  const Vec2 corner = TextLabel->GetNode().LocalRect().Min() + Vec2(TextLabel->Outline, 0);
  if (character < layout.Glyphs.size()) return corner + layout.Glyphs[character].Pen;
  if (layout.Glyphs.empty())
    return corner + layout.Origin + Vec2(0, layout.Size.y - FontLibrary::kBaseline * layout.FontSize);
  const PlacedGlyph& last = layout.Glyphs.back();
  return corner + last.Pen + Vec2(last.Shape->Advance * layout.FontSize, 0);
}

Vec2 InputField::CaretPoint() const { return CaretPoint(ToUtf32(_text.substr(0, _caret) + _composition).size()); }

void InputField::DrawOverChildren(Painter& painter) {
  if (Repeat(G::Time().RealTime() - _lastEditTime, kBlinkSeconds) > kBlinkSeconds / 2) return;
  const Vec2 foot = GetNode().WorldToLocal(TextLabel->GetNode().LocalToWorld({CaretPoint(), 0}));
  const float size = TextLabel->Layout().FontSize;
  const Rect caret{foot.x, foot.y - kCaretDepth * size, kCaretWidth, kCaretHeight * size};
  if (painter.Sees(caret)) painter.Box({.Frame = caret, .Top = TextLabel->Color, .Radius = 1});
}

}  // namespace velmor
