// What the dialogs that cover the way into a battle have in common: the music, a percentage that glides, and keeping in
// step with the room when the connection drops meanwhile. Their templates need `vestedScene="Common"`, because they
// stay open across the change of scene, and a label `Progress/Text`.
#pragma once

#include <functional>

#include "core/time/active_timer.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Label;

class BattleLoadingDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(BattleLoadingDialog, UiDialog, Progress_Text)

  // The shares of the percentage. They need not add up: it is capped, and the scene ends by reporting 1.
  float SceneLoadingProgress = 0.3f;
  static constexpr float SoundLoadingProgress = 0.1f;
  static constexpr float ShaderLoadingProgress = 0.1f;
  static constexpr float LoadingResources = 0.5f;

  Ref<Label> Progress_Text;

  // Both mean the dialog that suits `G::GameContext()`. `Find` gives null when it is not open.
  static void Open(std::function<void(BattleLoadingDialog&)> onShown);
  static BattleLoadingDialog* Find();

  // Glides there from the previous target.
  void UpdateProgress(float progress, float duration);
  float GetLoadingProgress() const;

  void LoadSceneAfterAnimationComplete(std::string sceneName);
  void RunAfterAnimationComplete(std::function<void()> action);
  // Shows "100%" and leaves.
  virtual void HideForBattleStart();

 protected:
  // Fills the dialog, and gives the pictures to wait for.
  virtual AsyncGroupHandle FillAsync() = 0;
  virtual Task ProcessEntryAnimation();
  virtual void SetProgressText(float progress);
  void CompleteProgress();

 private:
  void InitDialog() override { DisallowEscapeButton(); }
  Task ProcessPrepareShow(std::any param) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Task ProcessAfterAnimation(std::function<void()> action);
  void OnDisconnected();
  void OnReconnected();

  float _lastProgress = 0;
  float _targetProgress = 0;
  std::optional<ActiveTimer> _progressTimer;
};

// The room is gone, and with it the battle that was being loaded. The login scene says so.
void LeaveForLostRoom();

}  // namespace velmor
