#include "battle_ui/flow/dialogs/game_start_dialog.h"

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

Task GameStartDialog::ProcessBanner() {
  co_await WaitForSeconds{GameRule::Data().CameraWalkDurationTime - kSecondsBeforeArrival};
  GameStartDialogAnimation->Play();
  G::Audio().Play(Constant::Sound::BattleStart);
}

}  // namespace velmor
