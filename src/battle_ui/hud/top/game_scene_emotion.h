// The emotion button at the left edge. It fans out one slot for each emotion, and rests for a moment after one is sent.
#pragma once

#include <vector>

#include "battle_ui/hud/hud_helpers.h"
#include "engine/scene/component.h"
#include "protocol/room/battle_records.h"
#include "ui/widgets/timing/tween_manager.h"

namespace velmor {

class Button;
class GameController;
struct SummonerCard;

// What that summoner says; empty for a value that is no emotion.
std::string ToLongString(EmotionType emotionType, const SummonerCard& summoner);

struct GameSceneEmotionAccessor {
  Ref<velmor::Button> Button;
  Ref<Node> Slots, SlotTemplate;
  VELMOR_ACCESSOR(GameSceneEmotionAccessor, Button, Slots, SlotTemplate)
};

class GameSceneEmotion : public Component {
 public:
  VELMOR_COMPONENT(GameSceneEmotion, Component, Accessor, OnEmotionButtonClick)

  GameSceneEmotionAccessor Accessor;

  void Init(GameController& battle);
  // Stays hidden when the tutorial has hidden it.
  void OnShow(float duration);
  void OnHide(float duration);

 private:
  void BuildEmotionSlots();
  void ShowEmotionSlots();
  void HideEmotionSlots();
  void OnEmotionButtonClick();
  void OnEmotionSlotClick(EmotionType emotionType);

  Ref<GameController> _battle;
  std::vector<Node*> _buttons;
  bool _isButtonsDisplayed = false;
  TweenManager _tweens;
  Slide _slide{Slide::Axis::X, 0, -100};
};

}  // namespace velmor
