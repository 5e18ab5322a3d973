// Shown while the server looks for an opponent or sets up a training battle. It closes with `true` when the search is
// given up, for whatever reason; when a battle is found, the loading dialog simply opens above it.
#pragma once

#include <functional>

#include "data/enums/battle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Image;
class Label;

struct GameMatchingDialogAccessor {
  Ref<Label> Calling_Text, Tier_Name, Tip;
  Ref<Image> Tier_Icon;
  Ref<Node> CancelButton;
  VELMOR_ACCESSOR(GameMatchingDialogAccessor, Calling_Text, Tier_Name, Tip, Tier_Icon, CancelButton)
};

class GameMatchingDialog : public UiDialog {
 public:
  struct Argument {
    velmor::GameModeType GameModeType{};
    // Asks for a match again. It calls `ResetTimer` when that has worked, and hides the dialog when not.
    std::function<void(GameMatchingDialog&)> RetryAction;
  };

  VELMOR_COMPONENT(GameMatchingDialog, UiDialog, Accessor, OnCancelButtonClick)

  GameMatchingDialogAccessor Accessor;

  // A search has begun.
  void ResetTimer();
  void OnEscapeButtonClick() override { OnCancelButtonClick(); }

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnShowAnimationFinished() override;
  void OnHide() override;
  void OnFrame() override;

  void ShowWaitingTime();
  void ShowNextTip();
  void SetEnteredRoom(bool isEntered);
  void AddCommAction();
  void ReleaseCommAction();

  void OnCancelButtonClick();
  Task ProcessCancelMatch();
  void OnExitPvpBattleRoomBeforeStartEvent();
  void OnDisconnected();

  Argument _argument;
  UiDialogHandle _retryQuestion;
  float _lastSearchTimer = 0;
  bool _pausedTimer = false;
  bool _isEnteredPvpBattleRoom = false;
};

}  // namespace velmor
