/*
 * Sends the clicks on two buttons to the battle and to the dialogs, and paints the first button
 * from the bot state it is given. Init supplies the side that the clicks act on.
 */
#include "battle_ui/hud/dev_game_scene_option.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "net/config/build_setting.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr char kOptionDialog[] = "DevGameOptionDialog";

}  // namespace

void DevGameSceneOption::Init(TeamHandler& team) {
  _team = &team;
  Accessor.OptionButton->SetActive(BuildSetting::IsDevTarget());
  UpdateAutoPlayButton(team.IsAiActive());
}

void DevGameSceneOption::UpdateAutoPlayButton(bool active) {
  Accessor.AutoPlayButton->Color = G::Theme().GetColor(active ? "well" : "raised");
  Accessor.AutoPlayButton_Text->Color = G::Theme().GetColor(active ? "gold" : "secondary");
}

// Asks for the opposite of the side's present state and leaves the colours alone. Before Init a
// click does nothing.
void DevGameSceneOption::OnAutoPlayButtonClicked() {
  if (_team) _team->Battle().Commands.SetAiActive(_team->Id, !_team->IsAiActive());
}

void DevGameSceneOption::OnOptionButtonClicked() {
  // A second click does not stack another dialog on the first.
  if (!G::UiManager().IsShowingModalRoot(kOptionDialog)) G::UiManager().ShowPopup(kOptionDialog);
}

}  // namespace velmor
