// The developer's two buttons in a battle: one hands the own side to the bot, the other opens the developer options.
// The first is there offline and for developers' accounts; the second only in a developer's build.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

class Image;
class Label;
class TeamHandler;

struct GameSceneOptionAccessor {
  Ref<Image> AutoPlayButton;
  Ref<Label> AutoPlayButton_Text;
  Ref<Node> OptionButton;
  VELMOR_ACCESSOR(GameSceneOptionAccessor, AutoPlayButton, AutoPlayButton_Text, OptionButton)
};

class DevGameSceneOption : public Component {
 public:
  VELMOR_COMPONENT(DevGameSceneOption, Component, Accessor, OnAutoPlayButtonClicked, OnOptionButtonClicked)

  GameSceneOptionAccessor Accessor;

  void Init(TeamHandler& team);
  // The switch goes through the room, so the button changes only when it has come back.
  void UpdateAutoPlayButton(bool active);

 private:
  void OnAutoPlayButtonClicked();
  void OnOptionButtonClicked();

  Ref<TeamHandler> _team;
};

}  // namespace velmor
