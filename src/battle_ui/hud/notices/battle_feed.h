// One side's column of the battle feed. A new entry slides in at the head and pushes the others down; the oldest leave
// when there are too many or their time is up, and are used again.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle_ui/hud/notices/battle_notice.h"
#include "core/time/active_timer.h"

namespace velmor {

class BattleFeed : public Component {
 public:
  VELMOR_COMPONENT(BattleFeed, Component, EntryTemplate, Outward)

  std::string EntryTemplate;
  // The direction along x in which the screen's edge lies: -1 or 1.
  float Outward = 1;

  // Entries start one at a time, in the order in which they were added.
  void Add(BattleNoticeData data) { _waiting.push_back(std::move(data)); }
  void Clear();

 private:
  void OnFixedStep() override;

  void Show(const BattleNoticeData& data);
  BattleNotice* TakeEntry();
  void MakeRoom();
  void Retire(BattleNotice& entry);

  std::deque<BattleNoticeData> _waiting;
  ActiveTimer _gate{TimerUpdateType::FixedStepUpdate};
  // Newest first.
  std::deque<BattleNotice*> _shown;
  std::deque<BattleNotice*> _pool;
};

}  // namespace velmor
