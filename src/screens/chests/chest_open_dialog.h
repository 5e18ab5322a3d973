// The dialog of a chest that waits in one of the player's slots. It lists what the chest can hold, and offers to start
// its countdown or, when some countdown is running already, to open it at once for gems.
#pragma once

#include "model/user/user_chest.h"
#include "net/requests/operation.h"
#include "ui/dialogs/arguments/chest.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class ChestContents;
class Label;
struct Chest;

struct ChestOpenDialogAccessor {
  Ref<Label> Title, Chest_TierName;
  Ref<Image> Chest_Illust;
  Ref<ChestContents> Summary;
  Ref<Node> UnlockButton, AdUnlockButton, InProgress, OtherChestInProgress;
  Ref<Label> UnlockButton_Time_Text, AdUnlockButton_Caption, AdUnlockButton_Time_Text;
  Ref<Label> InProgress_OpenButton_Price_Text, InProgress_RemainTime_Text, OtherChestInProgress_OpenButton_Price_Text;
  VELMOR_ACCESSOR(ChestOpenDialogAccessor, Title, Chest_TierName, Chest_Illust, Summary, UnlockButton, AdUnlockButton,
                  InProgress, OtherChestInProgress, UnlockButton_Time_Text, AdUnlockButton_Caption,
                  AdUnlockButton_Time_Text, InProgress_OpenButton_Price_Text, InProgress_RemainTime_Text,
                  OtherChestInProgress_OpenButton_Price_Text)
};

class ChestOpenDialog : public UiDialog {
 public:
  using Argument = ChestOpenDialogArgument;
  enum class LayoutType { HasAd, HasNotAd, InProgress, OtherChestInProgress, Openable };

  VELMOR_COMPONENT(ChestOpenDialog, UiDialog, Accessor, OnUnlockButtonClick, OnAdUnlockButtonClick,
                   OnImmediatelyOpenButtonClick)

  ChestOpenDialogAccessor Accessor;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnFrame() override;

  LayoutType ChooseLayout() const;
  void SetButtons(const Chest& row);
  void ShowSkipPrice(Label& text) const;
  void UpdateInProgress(TimeSpan remaining);
  // Either layout that offers to start the countdown.
  bool OffersUnlock() const;

  void OnUnlockButtonClick();
  void OnAdUnlockButtonClick();
  void OnAdFinished(bool isSucceeded);
  void OnImmediatelyOpenButtonClick();
  Task ProcessHideWhenUnlocked(Operation<> unlock);

  // As it was when the dialog opened.
  UserChest _chest;
  int _slotId = 0;
  bool _isTutorialForcedRewardChest = false;
  LayoutType _currentLayoutType = LayoutType::HasNotAd;
  // The countdown never goes back up, even when the clock is corrected.
  double _remainTotalSeconds = 0;
  Task _unlocking;
};

}  // namespace velmor
