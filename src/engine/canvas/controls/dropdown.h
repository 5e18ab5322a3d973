// A button that shows one of several texts and unfolds the list of them when pressed. The list covers everything else
// until an option is chosen or the player presses beside it.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class Dropdown : public Button {
 public:
  VELMOR_COMPONENT(Dropdown, Button, Caption, Popup, List, Item, _options, _value, OnValueChanged, Close)

  Ref<Label> Caption;
  // Active while the list is open.
  Ref<Node> Popup;
  // Hangs below the button, or stands on it where the screen is too short for that. It is cut to the options' height.
  Ref<Node> List;
  // Inactive; copied for each option, with its first label set to the option's text.
  Ref<Button> Item;
  // With the index. Also for a change made by code.
  Signal<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);

  int Value() const { return _value; }
  // Keeps it among the options.
  void SetValue(int index);

  void Close();
  bool HasAction() const override { return true; }

 private:
  void OnCreate() override { SetValue(_value); }
  void OnDisable() override;
  void Click() override;
  void AddItem(int index);
  void PlaceList();

  std::vector<std::string> _options;
  int _value = 0;
};

}  // namespace velmor
