/*
 * Plays a tutorial battle by polling the scene while the driver steps frames. `FollowOnce` waits
 * for a tip, a drag or the battle's ending, pauses, looks again and only then acts, and
 * `PlayToTheResult` repeats it. Apart from `WaitForBattle`, the code uses the scene without a null
 * check, so that wait has to come first.
 */
#include "support/launcher/lesson_pupil.h"

#include "engine/canvas/canvas.h"
#include "support/launcher/battle_steps.h"
#include "tutorial/battle/tutorial_scene.h"
#include "tutorial/script/tutorial_game_controller.h"
#include "tutorial/tips/tip_dialogs.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr float kLoadingSeconds = 30;
constexpr float kLookSeconds = 0.7f;

TutorialScene* FindScene() { return dynamic_cast<TutorialScene*>(BattleSteps::Scene()); }

TutorialGuideTipDialog* FindTip() {
  const auto top = G::UiManager().GetLastModalHandleForTopBar();
  auto* tip = top ? top->Dialog<TutorialGuideTipDialog>() : nullptr;
  // A tip that is still animating in counts as none, so `FollowOnce` keeps waiting for it.
  return tip && tip->IsShowAnimationFinished() ? tip : nullptr;
}

bool IsOver() { return FindScene()->Controller->IsBattleEnding(); }

}  // namespace

std::optional<GuideGesture::Path> LessonPupil::ShownDrag() {
  return FindScene()->TutorialAboveAccessor.GuideGesture->ShownPath();
}

TutorialGameController& LessonPupil::WaitForBattle() {
  _driver.StepUntil([] { return FindScene() && FindScene()->Controller && FindScene()->Controller->IsBattleStarted(); },
                    kLoadingSeconds, "the lesson to begin");
  return static_cast<TutorialGameController&>(*FindScene()->Controller);
}

void LessonPupil::FollowOnce() {
  _driver.StepUntil(
      [this] {
        if (EveryFrame) EveryFrame();
        return FindTip() || ShownDrag() || IsOver();
      },
      BattleSteps::kWholeBattle, "something to do");
  _driver.Wait(kLookSeconds);
  if (BeforeMove) BeforeMove();
  // Tip and drag are looked up afresh, as either may have gone during the pause. A tip goes before
  // a drag, and with neither left no move is made.
  if (const TutorialGuideTipDialog* tip = FindTip()) {
    const UiDialogHandle handle = tip->Handle();
    _driver.WaitAndTap(tip->DialogName() + "/CloseButton");
    _driver.StepUntil([&] { return handle.IsDone(); });
  } else if (const auto drag = ShownDrag()) {
    _driver.Drag(CanvasToScreen(Vec3(drag->Start, 0)), CanvasToScreen(Vec3(drag->Destination, 0)));
  }
}

void LessonPupil::PlayToTheResult() {
  constexpr int kMostMoves = 300;
  WaitForBattle();
  // The cap ends a lesson that makes no progress after 300 moves; the wait for the result follows
  // either way.
  for (int moves = 0; moves < kMostMoves && !IsOver(); ++moves) FollowOnce();
  BattleSteps::WaitForResult(_driver);
}

}  // namespace velmor
