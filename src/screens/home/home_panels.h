// What the home page tells about the player beside the battle button. Each panel hides itself when it has nothing to
// say.
#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class BadgeUiAccessor;
class Slider;

// How many of the tutorial's battles have been won, until all have.
class TrainingPanel : public Component {
 public:
  VELMOR_COMPONENT(TrainingPanel, Component, Progress, Progress_Text)

  Ref<Slider> Progress;
  Ref<Label> Progress_Text;

  void Refresh();
};

// The player's name, guild and rating, from then on.
class BattleProfilePanel : public Component {
 public:
  VELMOR_COMPONENT(BattleProfilePanel, Component, Rating_Icon, Rating_Text, Rating_TierName, Profile_PlayerIcon,
                   Profile_UserName, Profile_GuildName, Profile_Badge, OnProfileButtonClicked, OnRatingButtonClicked)

  Ref<Image> Rating_Icon, Profile_PlayerIcon;
  Ref<Label> Rating_Text, Rating_TierName, Profile_UserName, Profile_GuildName;
  Ref<BadgeUiAccessor> Profile_Badge;

  void Refresh();

 private:
  void OnCreate() override;
  Task ProcessShowGuildName();
  void RefreshBadgeOnPlayerIcon();
  void OnProfileButtonClicked();
  void OnRatingButtonClicked();
};

// The first quest whose reward has not been taken.
class QuestBanner : public Component {
 public:
  VELMOR_COMPONENT(QuestBanner, Component, Button, Glow, IconCompleted, IconInProgress, ParentMessage, Count, Goal,
                   Message, OnQuestButtonClicked)

  Ref<Node> Button, Glow, IconCompleted, IconInProgress, ParentMessage;
  Ref<Label> Count, Goal, Message;

  void Refresh();

 private:
  void OnQuestButtonClicked();
};

// The server's newest notice, in the player's language or else in English.
class NotificationBanner : public Component {
 public:
  VELMOR_COMPONENT(NotificationBanner, Component, Message)

  Ref<Label> Message;

  void Refresh();
};

}  // namespace velmor
