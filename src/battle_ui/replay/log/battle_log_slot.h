// One of the player's past battles in the log: its summary, how it ended and when, and the ways to watch and share it.
#pragma once

#include "core/math/color.h"
#include "engine/scene/component.h"
#include "protocol/room/battle_records.h"
#include "resources/async_handle.h"

namespace velmor {

class BattleSummary;
class CustomButton;
class Label;

struct BattleLogSlotAccessor {
  Ref<BattleSummary> Summary;
  Ref<Label> ChangeRating, ResultText, TimeText, ButtonUis_ShareButton_Text;
  Ref<Node> ButtonUis, ReplayNotAvailableText;
  Ref<CustomButton> ButtonUis_ShareButton;
  VELMOR_ACCESSOR(BattleLogSlotAccessor, Summary, ChangeRating, ResultText, TimeText, ButtonUis_ShareButton_Text,
                  ButtonUis, ReplayNotAvailableText, ButtonUis_ShareButton)
};

class BattleLogSlot : public Component {
 public:
  VELMOR_COMPONENT(BattleLogSlot, Component, Accessor, GainColor, EvenColor, LossColor, VictoryColor, DrawColor,
                   DefeatColor, OnReplayButtonClicked, OnShareButtonClicked)

  BattleLogSlotAccessor Accessor;
  // Of the rating's change, and of the result.
  Color GainColor, EvenColor, LossColor;
  Color VictoryColor, DrawColor, DefeatColor;

  // The record has the player's team and an opponent's.
  AsyncGroupHandle SetAsync(const BattleRecord& record);
  void UpdateTimeAgoUi();

 private:
  void ShowRatingChange(const PlayerTeamData& team);
  void ShowResult(const PlayerTeamData& team);
  void ShowReplayButtons();
  void ShowShared();

  void OnReplayButtonClicked();
  void OnShareButtonClicked();
  Task ProcessShare();

  BattleRecord _battleRecord;
};

}  // namespace velmor
