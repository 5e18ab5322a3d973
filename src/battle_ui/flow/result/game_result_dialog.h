// Closes every battle: who won and how it stood at the end, what the player has earned, and the way home. After a
// replay it offers to play that again instead of showing rewards.
#pragma once

#include "protocol/messages/matching.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Animation;
class CanvasGroup;
class CustomButton;
class GameController;
class HpSlider;
class Image;
class Label;
class PlayerPlate;
class TeamHandler;

// One player's half of the dialog.
class GameResultSide : public Component {
 public:
  VELMOR_COMPONENT(GameResultSide, Component, AccountInfo, Hp, Score, Deck_Summoner_Illust)

  Ref<PlayerPlate> AccountInfo;
  Ref<HpSlider> Hp;
  Ref<Label> Score;
  Ref<Image> Deck_Summoner_Illust;

  AsyncGroupHandle SetAsync(const TeamHandler& team, const PcGameResult& result);
};

class GameResultReward : public Component {
 public:
  VELMOR_COMPONENT(GameResultReward, Component, RewardText, Gold, Gold_Text, RankPoint, RankPoint_Text, Chest,
                   Chest_Icon, GainColor, LossColor)

  Ref<Node> RewardText, Gold, RankPoint, Chest;
  Ref<Label> Gold_Text, RankPoint_Text;
  Ref<Image> Chest_Icon;
  Color GainColor, LossColor;

  AsyncGroupHandle SetAsync(const PcGameResult& result);
};

struct GameResultDialogAccessor {
  Ref<Node> TopUis, Victory, Draw, Defeat;
  Ref<Label> TopUis_Timer_Text;
  Ref<GameResultSide> Ally, Enemy;
  Ref<GameResultReward> Reward;
  // Home and Watch again fade in with the result; none of the three takes a touch before Home has, and the deck
  // details, there from the start, are grey until then.
  Ref<CustomButton> GoHomeButton, PlayAgainButton, DeckDetailButton;
  VELMOR_ACCESSOR(GameResultDialogAccessor, TopUis, Victory, Draw, Defeat, TopUis_Timer_Text, Ally, Enemy, Reward,
                  GoHomeButton, PlayAgainButton, DeckDetailButton)
};

// The player wants to see the replay once more. The dialog is on its way out.
struct PlayReplayAgainEvent {};

class GameResultDialog : public UiDialog {
 public:
  struct Argument {
    velmor::PcGameResult PcGameResult;
    Ref<GameController> Battle;
  };

  VELMOR_COMPONENT(GameResultDialog, UiDialog, Accessor, Animation, OnGoHomeButtonClicked, OnPlayAgainButtonClicked,
                   OnDetailDeckButtonClicked)

  GameResultDialogAccessor Accessor;
  Ref<velmor::Animation> Animation;

  void OnEscapeButtonClick() override;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnShow(const std::any& param) override;

  AsyncGroupHandle FillStanding(const PcGameResult& result);
  Task ProcessEnableButtons();
  void SetButtonsEnabled(bool isEnabled);
  void SetResultEffects(bool isOn);

  void OnGoHomeButtonClicked();
  void OnPlayAgainButtonClicked();
  void OnDetailDeckButtonClicked();

  Ref<GameController> _battle;
  Ref<Node> _resultBanner;
  UiDialogHandle _deckDetails;
  bool _areButtonsEnabled = false;
  bool _isButtonClicked = false;
};

}  // namespace velmor
