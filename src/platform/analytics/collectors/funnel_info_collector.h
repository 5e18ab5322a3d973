#pragma once

#include <map>

#include "core/time/date_time.h"
#include "data/enums/user_tutorial.h"

namespace velmor {

// Reports the milestones of a player's progress, each of them once and none skipped. Its counters live in the
// preferences and belong to the device, whichever account plays on it.
class FunnelInfoCollector {
 public:
  void AddPvpCount();
  void AddPlayTime(float seconds);
  void SendTierLevelEvent(int level);
  void SendTierRatingEvent(int rating);
  // For a stage that is cleared for the first time.
  void SendClearedCampaignCountEvent();

  void SendStartTutorialEvent(UserTutorial tutorialType);
  // These two carry the time since the event before them: the preparation, and then the battle.
  void SendStartTutorialGameEvent(UserTutorial tutorialType);
  void SendEndTutorialEvent(UserTutorial tutorialType);

 private:
  double MillisecondsSinceMark(UserTutorial tutorialType) const;

  std::map<UserTutorial, DateTime> _tutorialTimeMap;
};

}  // namespace velmor
