/*
 * Fills a loading dialog according to the current tutorial stage. A stage listed in kIntroductions
 * presents its summoner through IntroduceAsync, with name, description, figure and scenery; any
 * other stage shows the two side illustrations over a common background. Texts and layout are set
 * before the function returns, and the returned handle covers the sprite loads.
 */
#include "tutorial/battle/tutorial_game_loading_dialog.h"

#include <algorithm>

#include "battle/simulation/control/game_context.h"
#include "data/rows/summoner_card.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/label.h"
#include "net/session/session.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

struct Introduction {
  UserTutorial Stage;
  int SummonerCardId;
  bool IsPanelOnRight;
};

constexpr std::array kIntroductions{Introduction{UserTutorial::InGameTutorialStage1, 100001, true},
                                    Introduction{UserTutorial::InGameTutorialStage2, 100002, false},
                                    Introduction{UserTutorial::InGameTutorialStage3, 100003, true}};
// From the top left corner; mirrored on the right.
constexpr Vec2 kPanelPosition{324, -214};

}  // namespace

AsyncGroupHandle TutorialGameLoadingDialog::FillAsync() {
  Accessor.LoadingTip_Text->Text = TutorialText::Table()[GameRule::Data().TutorialGameLoadingTextId].Text;

  const auto introduction = std::ranges::find(kIntroductions, G::GameContext().TutorialType, &Introduction::Stage);
  const bool hasSummoner = introduction != kIntroductions.end();
  // Both layouts are switched every time, so filling the dialog again leaves no part of the other
  // one showing.
  Accessor.Summoner->SetActive(hasSummoner);
  Accessor.Illust->SetActive(hasSummoner);
  Accessor.IllusLeft->SetActive(!hasSummoner);
  Accessor.IllusRight->SetActive(!hasSummoner);
  if (hasSummoner) return IntroduceAsync(introduction->SummonerCardId, introduction->IsPanelOnRight);
  return {{LoadSpriteAsync(*Accessor.Scenery, ResourceCategoryType::IllustTutorial, "Tutorial_Loading_Background")}};
}

AsyncGroupHandle TutorialGameLoadingDialog::IntroduceAsync(int summonerCardId, bool isPanelOnRight) {
  const SummonerCard& card = SummonerCard::Table()[summonerCardId];
  Accessor.Summoner_Name->Text = card.Name;
  Accessor.Summoner_Description->Text = card.LoadingDescription;

  // The summoner stands on the side that the panel leaves free.
  const float inwards = isPanelOnRight ? -1 : 1;
  const Vec2 corner(isPanelOnRight ? 1 : 0, 1);
  Accessor.Summoner->SetAnchors(corner, corner);
  // On the left this gives (324, -214) from the corner (0, 1), on the right (-324, -214) from (1,
  // 1).
  Accessor.Summoner->SetAnchoredPosition({inwards * kPanelPosition.x, kPanelPosition.y});
  Node& figure = Accessor.Illust->GetNode();
  // The absolute value makes the result independent of the side the figure was on before: 200 and
  // -200 both become -200 for a panel on the right.
  figure.SetLocalPositionX(inwards * std::abs(figure.LocalPosition().x));

  return {{LoadSpriteAsync(*Accessor.Illust, ResourceCategoryType::IllustUnitFull, card.ResourceName()),
           LoadSpriteAsync(*Accessor.Scenery, ResourceCategoryType::IllustUnitBackground, card.ResourceName())}};
}

}  // namespace velmor
