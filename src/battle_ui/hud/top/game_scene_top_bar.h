// The strip along the top: the play timer between the two players' halves, and the surrender button. What that
// does is up to the scene, which binds its click.
#pragma once

#include "battle_ui/hud/hud_helpers.h"
#include "battle_ui/hud/top/top_bar_side.h"
#include "engine/scene/component.h"
#include "protocol/room/battle_records.h"

namespace velmor {

class Animation;
class CustomButton;
class GameController;
class Image;
class Label;

struct GameSceneTopBarAccessor {
  Ref<TopBarSide> Ally, Enemy;
  Ref<Animation> Ally_Hp;
  Ref<CustomButton> SurrenderButton;
  Ref<Node> Timer;
  Ref<Image> Timer_Frame;
  Ref<Label> Timer_Text;
  VELMOR_ACCESSOR(GameSceneTopBarAccessor, Ally, Enemy, Ally_Hp, SurrenderButton, Timer, Timer_Frame, Timer_Text)
};

class GameSceneTopBar : public Component {
 public:
  VELMOR_COMPONENT(GameSceneTopBar, Component, Accessor)

  GameSceneTopBarAccessor Accessor;

  // Also resets what an earlier battle left behind.
  void Init(GameController& battle);
  void OnShow(float duration);
  void OnHide(float duration);
  // Giving up is allowed from now on.
  void ResetSurrenderButton();

  void OnPlayTimeEachSecond(int playTimeSeconds);
  // The bars come in with the first damage to either summoner.
  void UpdateSummonerHpBar(float allyHp, float enemyHp);
  void OnChangeSummonerMaxHp(bool isAlly, float hp) { SideOf(isAlly).SetMaxHp(hp); }
  void OnEmotionExpressed(int senderUid, EmotionType emotionType);

 private:
  TopBarSide& SideOf(bool isAlly) const { return isAlly ? *Accessor.Ally : *Accessor.Enemy; }
  void InitSurrenderButton();

  Ref<GameController> _battle;
  bool _hpBarShown = false;
  Slide _timerSlide{Slide::Axis::Y, 14, 50};
};

}  // namespace velmor
