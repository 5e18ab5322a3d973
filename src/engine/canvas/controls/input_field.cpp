/*
 * Edits a UTF-8 string and mirrors it in a label. Each frame brings the input method's composition
 * and the keystrokes; the two Apply functions turn these into caret moves or calls to Replace,
 * which changes the text, shows it and then raises the signal. Show puts the composition into the
 * label at the caret without storing it in the text. The caret and the anchor are byte offsets,
 * while the layout is indexed by character, so the drawing and pointer code converts between them.
 * The highlight is drawn before the children and the caret after them.
 */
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
// Of the text's own colour: enough to see the mark, not so much that the text sinks into it.
constexpr float kSelectionAlpha = 0.35f;

// At the end of the text the offset stays put, so Delete there replaces an empty range and raises
// no signal.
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
  // The former field has to finish before Show runs below, because its EndEditing clears the
  // shared TextCaret that Show then sets for this field.
  if (const Ref<InputField> other = std::exchange(G::Canvases().Editing, this); other && other != this) {
    other->EndEditing();
  }
  _isEditing = true;
  _caret = _anchor = _text.size();
  _lastEditTime = G::Time().RealTime();
  Show();
}

void InputField::EndEditing() {
  // A second call does nothing. The flag also falls before the last Apply, so that the Show it
  // leads to does not set TextCaret again.
  if (!std::exchange(_isEditing, false)) return;
  _anchor = _caret;
  G::Input().TextCaret.reset();
  G::Input().Compose("");
  // The composition is emptied before it is applied. Otherwise Show would insert it once more
  // beside the copy that is now in the text.
  if (TextLabel) Apply(std::exchange(_composition, ""));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  BeginEditing();
  // While something is being composed, the label holds more characters than the text, so an index
  // found in the label would not fit the text.
  if (!_isEditing || !_composition.empty()) return;
  // Caret points lie on the baseline, but the press is compared with the caret's middle, 0.35 em
  // higher: 7 units at font size 20.
  const Vec2 point = Vec2(TextLabel->GetNode().WorldToLocal(ScreenToCanvas(event.Position))) -
                     Vec2(0, (kCaretHeight / 2 - kCaretDepth) * TextLabel->Layout().FontSize);
  // Being on the right line counts for much more than being close along it.
  constexpr Vec2 kWeights{1, 100};
  float nearest = std::numeric_limits<float>::max();
  // Characters and bytes are counted side by side, since CaretPoint takes the one and the caret is
  // kept in the other. For "aé" the stops are 0 and 0, 1 and 1, 2 and 3. The loop breaks after
  // measuring, so the place behind the last character counts too.
  for (size_t character = 0, offset = 0;; ++character, offset = NextOffset(_text, offset)) {
    if (const float distance = glm::dot(glm::abs(CaretPoint(character) - point), kWeights); distance < nearest) {
      nearest = distance;
      _caret = offset;
    }
    if (offset == _text.size()) break;
  }
  _anchor = _caret;
}

void InputField::OnFrame() {
  if (!Interactable) EndEditing();
  if (!_isEditing) return;
  const Input& input = G::Input();
  _composition = input.Composition();
  // Composing, like typing, takes the place of what is selected.
  if (const auto [begin, end] = Selection(); !_composition.empty() && begin != end) Replace(begin, end, "");
  for (const Keystroke& keystroke : input.Keystrokes()) {
    // Enter may end the editing midway; the keystrokes left in this frame are then dropped.
    if (_isEditing) std::visit([this](const auto& stroke) { Apply(stroke); }, keystroke);
    _lastEditTime = G::Time().RealTime();
  }
  // Needed without keystrokes too, as the composition may have changed. After Enter it also slides
  // the line back to its start.
  Show();
}

void InputField::Apply(Key key) {
  const auto [begin, end] = Selection();
  const bool isSelecting = begin != end;
  switch (key) {
    case Key::Enter:
      // Ending first brings any composition into the text that is reported. The listeners get a
      // copy, so one that empties the field does not change what the next one reads.
      EndEditing();
      return OnEndEdit(std::string(_text));
    case Key::Backspace:
      return isSelecting ? Replace(begin, end, "") : Replace(PreviousCodePointOffset(_text, _caret), _caret, "");
    case Key::Delete:
      return isSelecting ? Replace(begin, end, "") : Replace(_caret, NextOffset(_text, _caret), "");
    // As on a desktop, an arrow first goes to that end of the selection.
    case Key::Left:
      _caret = _anchor = isSelecting ? begin : PreviousCodePointOffset(_text, _caret);
      return;
    case Key::Right:
      _caret = _anchor = isSelecting ? end : NextOffset(_text, _caret);
      return;
    case Key::Home:
      _caret = _anchor = 0;
      return;
    case Key::End:
      _caret = _anchor = _text.size();
      return;
    case Key::SelectAll:
      _anchor = 0;
      _caret = _text.size();
      return;
  }
}

void InputField::Apply(std::string_view typed) {
  std::string accepted;
  for (char32_t character : ToUtf32(typed)) {
    if (character == U'\n' || character == U'\t') character = U' ';
    // Other control characters are dropped. With DigitsOnly, "12-3" comes out as "123", and the
    // spaces made from tabs are refused as well.
    if (DigitsOnly ? character >= U'0' && character <= U'9' : character >= U' ') AppendUtf8(accepted, character);
  }
  // A key the field refuses leaves the selection alone.
  if (accepted.empty()) return;
  const auto [begin, end] = Selection();
  // What is selected makes room, since it is about to go: a limit of 10 with 8 units of text, 3 of
  // them selected, leaves 5. The result is negative if the text is already over the limit, hence
  // the floor of 0.
  const int room =
      CharacterLimit - Utf16Length(_text) + Utf16Length(std::string_view(_text).substr(begin, end - begin));
  Replace(begin, end, CharacterLimit > 0 ? Utf16Prefix(accepted, std::max(room, 0)) : accepted);
}

void InputField::Replace(size_t begin, size_t end, std::string_view replacement) {
  const std::string before = _text;
  _text.replace(begin, end - begin, replacement);
  // The caret must move before Show, which inserts at it: an old offset of 5 in a text that is now
  // empty would make the insertion throw.
  _caret = _anchor = begin + replacement.size();
  Show();
  // Raised last, so listeners find the label and the caret up to date. Replacing "a" with "a"
  // moves the caret but raises nothing.
  if (_text != before) OnValueChanged(std::string(_text));
}

void InputField::Show() {
  TextLabel->Text = std::string(_text).insert(_caret, _composition);
  if (Placeholder) Placeholder->SetActive(TextLabel->Text.empty());

  Node& line = TextLabel->GetNode();
  float shift = 0;
  if (_isEditing && !TextLabel->Wrap) {
    // Both this rectangle and the caret points are in the label's own space, so the present slide
    // does not alter them.
    const Rect view = line.LocalRect();
    const float right = view.XMax() - kCaretWidth;
    // As little sliding as shows the caret, and none that would leave a gap after the text.
    shift = Clamp(line.AnchoredPosition().x, view.X - CaretPoint().x, right - CaretPoint().x);
    // With a view from 0 to 200, the right limit is 198. A caret at 250 gives a slide of -52. If
    // the text then shrinks to end at 210 with the caret at 150, -52 would leave a gap, and the
    // slide becomes -12.
    shift = std::min(0.f, std::max(shift, right - CaretPoint(TextLabel->Layout().Glyphs.size()).x));
  }
  line.SetAnchoredPosition({shift, line.AnchoredPosition().y});
  // Read after the slide, which moves the caret on the screen.
  if (_isEditing) G::Input().TextCaret = CanvasToScreen(line.LocalToWorld({CaretPoint(), 0}));
}

Vec2 InputField::CaretPoint(size_t character) const {
  const TextLayout& layout = TextLabel->Layout();
  const Vec2 corner = TextLabel->GetNode().LocalRect().Min() + Vec2(TextLabel->Outline, 0);
  if (character < layout.Glyphs.size()) return corner + layout.Glyphs[character].Pen;
  if (layout.Glyphs.empty())
    return corner + layout.Origin + Vec2(0, layout.Size.y - FontLibrary::kBaseline * layout.FontSize);
  // Any index past the glyphs means the end of the text: a last pen at 40 and an advance of 0.5 em
  // at size 20 give 50.
  const PlacedGlyph& last = layout.Glyphs.back();
  return corner + last.Pen + Vec2(last.Shape->Advance * layout.FontSize, 0);
}

// The caret stands behind the composition, so both the text before it and the composition are
// counted, in characters.
Vec2 InputField::CaretPoint() const { return CaretPoint(ToUtf32(_text.substr(0, _caret) + _composition).size()); }

void InputField::Draw(Painter& painter) {
  const auto [begin, end] = Selection();
  if (!_isEditing || begin == end) return;
  const Node& label = TextLabel->GetNode();
  const auto toField = [&](const Node& node, Vec2 point) {
    return Vec2(GetNode().WorldToLocal(node.LocalToWorld({point, 0})));
  };
  // The text slides within its parent, which shows only what lies inside it.
  const Node& area = label.Parent() ? *label.Parent() : label;
  const Rect view = Rect::FromMinMax(toField(area, area.LocalRect().Min()), toField(area, area.LocalRect().Max()));
  if (!painter.Sees(view)) return;

  const TextLayout& layout = TextLabel->Layout();
  const float size = layout.FontSize;
  const Color color = TextLabel->Color.WithAlpha(TextLabel->Color.A * kSelectionAlpha);
  const auto mark = [&](Vec2 from, float to) {
    const Vec2 foot = toField(label, from);
    const Rect run{foot.x, foot.y - kCaretDepth * size, toField(label, {to, from.y}).x - foot.x, kCaretHeight * size};
    if (const Rect seen = run.Intersection(view); seen.Width > 0 && seen.Height > 0) {
      painter.Box({.Frame = seen, .Top = color});
    }
  };
  // One box for each line the selection touches, so that no two overlap.
  const size_t first = ToUtf32(std::string_view(_text).substr(0, begin)).size();
  const size_t last =
      std::min(first + ToUtf32(std::string_view(_text).substr(begin, end - begin)).size(), layout.Glyphs.size());
  for (size_t character = first; character < last;) {
    const Vec2 start = CaretPoint(character);
    float right = start.x;
    // The first round compares the character with itself, so the outer loop moves on by at least
    // one. A change in height starts a new line and so a new box.
    for (; character < last && CaretPoint(character).y == start.y; ++character) {
      const PlacedGlyph& glyph = layout.Glyphs[character];
      // A glyph without a shape adds no width of its own.
      right = std::max(right, CaretPoint(character).x + (glyph.Shape ? glyph.Shape->Advance * size : 0));
    }
    mark(start, right);
  }
}

void InputField::DrawOverChildren(Painter& painter) {
  // The caret shows for the first half second after an edit, hides for the next half, and so on.
  if (Repeat(G::Time().RealTime() - _lastEditTime, kBlinkSeconds) > kBlinkSeconds / 2) return;
  const Vec2 foot = GetNode().WorldToLocal(TextLabel->GetNode().LocalToWorld({CaretPoint(), 0}));
  const float size = TextLabel->Layout().FontSize;
  const Rect caret{foot.x, foot.y - kCaretDepth * size, kCaretWidth, kCaretHeight * size};
  if (painter.Sees(caret)) painter.Box({.Frame = caret, .Top = TextLabel->Color, .Radius = 1});
}

}  // namespace velmor
