// Covers the screen while a lesson loads. Each of the first three introduces one of the summoners.
#pragma once

#include "battle_ui/flow/loading/battle_loading_dialog.h"

namespace velmor {

struct TutorialGameLoadingDialogAccessor {
  Ref<Image> Illust, Scenery;
  Ref<Node> IllusLeft, IllusRight, Summoner;
  Ref<Label> Summoner_Name, Summoner_Description, LoadingTip_Text;
  VELMOR_ACCESSOR(TutorialGameLoadingDialogAccessor, Illust, Scenery, IllusLeft, IllusRight, Summoner, Summoner_Name,
                  Summoner_Description, LoadingTip_Text)
};

class TutorialGameLoadingDialog final : public BattleLoadingDialog {
 public:
  VELMOR_COMPONENT(TutorialGameLoadingDialog, BattleLoadingDialog, Accessor)

  TutorialGameLoadingDialogAccessor Accessor;

 private:
  AsyncGroupHandle FillAsync() override;
  AsyncGroupHandle IntroduceAsync(int summonerCardId, bool isPanelOnRight);
};

}  // namespace velmor
