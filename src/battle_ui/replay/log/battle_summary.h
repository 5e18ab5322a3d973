// A past battle at a glance: both players, their decks and the score. A row of the battle log and the dialog about a
// shared replay each include one.
#pragma once

#include "engine/scene/component.h"
#include "protocol/room/battle_records.h"
#include "resources/async_handle.h"

namespace velmor {

class BattleLogDeckSlot;
class Label;
class PlayerPlate;

struct BattleSummaryAccessor {
  Ref<PlayerPlate> MyInfo_Account, EnemyInfo_Account;
  Ref<BattleLogDeckSlot> MyDeck, EnemyDeck;
  Ref<Label> Score_MyScore, Score_EnemyScore;
  VELMOR_ACCESSOR(BattleSummaryAccessor, MyInfo_Account, EnemyInfo_Account, MyDeck, EnemyDeck, Score_MyScore,
                  Score_EnemyScore)
};

class BattleSummary : public Component {
 public:
  VELMOR_COMPONENT(BattleSummary, Component, Accessor, OnMyInfoAccountClicked, OnEnemyInfoAccountClicked)

  BattleSummaryAccessor Accessor;

  // The team with that id is shown on the left, with the tier that it had afterwards. The record has both teams.
  AsyncGroupHandle SetAsync(const BattleRecord& record, int myTeamId);

 private:
  void OnMyInfoAccountClicked();
  void OnEnemyInfoAccountClicked();

  BattleRecord _record;
  int _myTeamId = 0;
};

}  // namespace velmor
