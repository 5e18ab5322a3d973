/*
 * Fills the list when the button is clicked, by cloning the template item once for each option,
 * and destroys the clones on closing. Choosing one closes the list and then goes through SetValue,
 * the same path that code takes.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/system/screen.h"

namespace velmor {
namespace {

constexpr float kScreenMargin = 24;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  Close();
  SetValue(_value);
}

void Dropdown::SetValue(int index) {
  // The lower bound is applied last, so that an empty list gives 0 and not -1. With three options,
  // index 7 becomes 2.
  const int before = std::exchange(_value, std::max(0, std::min(index, static_cast<int>(_options.size()) - 1)));
  Caption->Text = _options.empty() ? "" : _options[_value];
  if (_value != before) OnValueChanged(_value);
}

void Dropdown::Close() {
  Popup->SetActive(false);
  for (Node& item : Item->GetNode().Parent()->Children()) {
    if (&item != &Item->GetNode()) item.Destroy();
  }
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  if (Popup && Item) Close();
}

void Dropdown::Click() {
  for (int index = 0; index < std::ssize(_options); ++index) AddItem(index);
  Popup->SetActive(!_options.empty());
  PlaceList();
  Button::Click();
}

void Dropdown::AddItem(int index) {
  Node& item = Item->GetNode().Clone(Item->GetNode().Parent());
  item.SetActive(true);
  item.GetComponentInChildren<Label>()->Text = _options[index];
  if (Node* mark = item.Find("Checkmark")) mark->SetActive(index == _value);
  item.Require<Button>().OnClick.Add(this, [this, index] {
    Close();
    SetValue(index);
  });
}

void Dropdown::PlaceList() {
  // The list's wanted height is read below, so the new items must be laid out first.
  RebuildLayout(*List);
  const Node& button = GetNode();
  const float below = CanvasToScreen(button.LocalToWorld({button.LocalRect().Min(), 0})).y - kScreenMargin;
  // Taking off `below` leaves the lower margin in, hence two margins. On a screen 1080 high, a
  // button 60 high with its foot at 200 has 176 below and 796 above, so a list of 500 goes above.
  const float above = Screen::Height - below - button.Size().y - 2 * kScreenMargin;
  const float wanted = Item->GetNode().Parent()->Size().y;
  const float side = wanted <= below || below >= above ? 0 : 1;
  List->SetAnchors({0, side}, {1, side});
  List->SetPivot({0.5f, 1 - side});
  List->SetSizeDelta({0, std::min(wanted, side == 0 ? below : above)});
}

}  // namespace velmor
