// The developers' and testers' tools of the main menu: goods, rating and every item on demand, a way past tutorial
// steps, the map of the next battle, a test chest, the frame rate, the log viewer and the options of developer matches.
// The grants work offline and for every account that is not a normal player's; the server has the last word.
#pragma once

#include <string>
#include <vector>

#include "data/enums/user_tutorial.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CustomButton;
class Dropdown;
class InputField;
class Slider;
class Toggle;

// The steps that the player has not completed, in the order of their values as unsigned numbers, so that the whole
// tutorial comes last.
std::vector<std::string> SkippableTutorialNames(UserTutorial progress);
// What the rating field stores: at least 250, and no more than fits.
int16_t ReadTargetTierRating(const std::string& text);

class DevToolDialog : public UiDialog {
 public:
  static constexpr char kNoMapOption[] = "Select a map";

  VELMOR_COMPONENT(DevToolDialog, UiDialog, SkipTutorialSelection, SkipTutorialButton, MapSelection, FrameSlider,
                   LogViewerToggle, IsPvpDevUser, IsAllowAllRatingRange, TargetTierRating_InputField,
                   OnGoldPlusButtonClick, OnGemPlusButtonClick, OnDustPlusButtonClick, OnExpPlusButtonClick,
                   OnRatingPlusButtonClick, OnGainAllItemsButtonClick, OnSkipTutorialButtonClick,
                   OnMapSelectionValueChanged, OnTestButtonClicked, OnFrameValueChanged, OnLogViewerValueChanged)

  Ref<Dropdown> SkipTutorialSelection, MapSelection;
  Ref<CustomButton> SkipTutorialButton;
  Ref<Slider> FrameSlider;
  Ref<Toggle> LogViewerToggle, IsPvpDevUser, IsAllowAllRatingRange;
  Ref<InputField> TargetTierRating_InputField;

 private:
  void OnShow(const std::any& param) override;
  void OnHide() override;

  void OnGoldPlusButtonClick();
  void OnGemPlusButtonClick();
  void OnDustPlusButtonClick();
  void OnExpPlusButtonClick();
  void OnRatingPlusButtonClick();
  void OnGainAllItemsButtonClick();
  void OnSkipTutorialButtonClick();
  void OnMapSelectionValueChanged();
  void OnTestButtonClicked();
  void OnFrameValueChanged(float value);
  void OnLogViewerValueChanged(bool isOn);
  void RebuildSkipTutorialList();
};

}  // namespace velmor
