#include "battle_ui/flow/dialogs/game_start_dialog.h"

#include "core/time/active_timer.h"
#include "data/rules/game_rule.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_player.h"
#include "resources/constants.h"

namespace velmor {
namespace {

constexpr float kSecondsBeforeArrival = 0.5f;

}  // namespace

void GameStartDialog::OnShow(const std::any&) { StartTask(ProcessBanner()); }

void GameStartDialog::OnHide() {
  Accessor.Effect->SetActive(false);
  Accessor.BattleStart->SetActive(false);
}

// On the fixed step, as is the battle's own wait for the end of the camera's walk.
Task GameStartDialog::ProcessBanner() {
  for (const ActiveTimer timer(TimerUpdateType::FixedStepUpdate,
                               GameRule::Data().CameraWalkDurationTime - kSecondsBeforeArrival);
       timer.Active();) {
    co_await WaitForFixedStep{};
  }
  GameStartDialogAnimation->Play();
  G::Audio().Play(Constant::Sound::BattleStart);
}

}  // namespace velmor
