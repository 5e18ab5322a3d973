/*
 * Fills the dialog from the summoner's row and fades in the picture, then leads to the deck in a
 * way that depends on the scene. On the main scene the button turns to the deck page and closes
 * the dialog. From GameScene it loads the main scene instead; elsewhere it does nothing.
 */
#include "screens/cards/new_summoner_dialog.h"

#include "core/locale/nls.h"
#include "data/rows/summoner_card.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_loader.h"
#include "net/session/session.h"
#include "ui/display/images.h"
#include "ui/navigation/page_navigator.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {

constexpr float kFadeInSeconds = 0.1f;

Task NewSummonerDialog::ProcessPrepareShow(std::any param) {
  const SummonerCard& card = SummonerCard::Table()[ArgumentOf<Argument>(param).SummonerCardId];
  Title->Text = Nls::Format("{0} 획득", card.ColorName());
  Desc->Text = card.Description;
  co_await LoadSpriteFadeInAsync(*Illust, ResourceCategoryType::IllustUnit, card.ResourceName(), kFadeInSeconds, false);
}

void NewSummonerDialog::OnGoToDeckButtonClicked() {
  const std::string& scene = G::Scenes().CurrentScene();
  if (scene == SceneName::Main) {
    G::ActivePageNavigator()->GoTo("Deck");
    Hide();
  } else if (scene == "GameScene") {
    // Stored before the load begins, so it is in place whenever the main scene reads it.
    G::MainContext().ReturnMode = MainContext::ReturnModeType::Deck;
    G::ScreenTransitionManager().LoadSceneWithFading(SceneName::Main);
  }
}

}  // namespace velmor
