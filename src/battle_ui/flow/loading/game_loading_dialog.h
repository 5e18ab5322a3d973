// Introduces the two players of a battle or a replay while it loads, and fades away when it starts.
#pragma once

#include "battle_ui/flow/loading/battle_loading_dialog.h"

namespace velmor {

class Animation;
class CanvasGroup;
class ChampionCardSlotSmall;
class PlayerPlate;
class SummonerCardSlot;
struct PlayerTeamData;

// One player's half of the dialog. Both halves are filled by the same SetAsync, which differs for
// them only in the rating and in the text of a warning.
class GameLoadingSide : public Component {
 public:
  VELMOR_COMPONENT(GameLoadingSide, Component, GroupProfile, SummonerCardSlot, ChampionCardSlots)

  Ref<PlayerPlate> GroupProfile;
  // The member has the name of its type, so the type must be qualified for the class to compile.
  Ref<velmor::SummonerCardSlot> SummonerCardSlot;
  std::vector<Ref<ChampionCardSlotSmall>> ChampionCardSlots;

  AsyncGroupHandle SetAsync(const PlayerTeamData& team, bool isAlly);
};

class GameLoadingDialog : public BattleLoadingDialog {
 public:
  VELMOR_COMPONENT(GameLoadingDialog, BattleLoadingDialog, Ally, Enemy, StartAnimation, CanvasGroup)

  Ref<GameLoadingSide> Ally, Enemy;
  Ref<Animation> StartAnimation;
  Ref<velmor::CanvasGroup> CanvasGroup;

  void HideForBattleStart() override;
  // Returns at once; the dialog hides itself when the fade has run its course.
  void HideWithFadingOut(float seconds);

 private:
  AsyncGroupHandle FillAsync() override;
  void OnShow(const std::any& param) override;
  Task ProcessEntryAnimation() override;
  Task ProcessFadingOut(float seconds);
};

}  // namespace velmor
