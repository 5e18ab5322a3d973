// What the home page's big button does: it starts the next tutorial stage, then the training battles, and from then on
// looks for an opponent. The battle itself is entered by the main scene, once the server has prepared it.
#pragma once

#include <optional>

#include "data/enums/battle.h"
#include "engine/canvas/controls/button.h"

namespace velmor {

class GameMatchingDialog;
struct BattlePreparedEvent;

class BattleStarter : public Component {
 public:
  VELMOR_COMPONENT(BattleStarter, Component, StartButton, StartButton_Glow, OnBattleStartButtonClicked)

  Ref<Button> StartButton;
  // Lights the button while it is held.
  Ref<Node> StartButton_Glow;

  // From the click until the start is refused, declined, cancelled or has failed.
  bool IsStarting() const { return _isBattleStartButtonClicked; }

 private:
  struct MatchingEnd {
    bool Succeeded = false;
    bool Quitted = false;
    int Code = 0;
    int NumUsers = 0;
    std::string WithAI;
    bool Master = false;
  };

  void OnCreate() override;
  void OnBattleStartButtonClickDown() { StartButton_Glow->SetActive(true); }
  void OnBattleStartButtonClickUp() { StartButton_Glow->SetActive(false); }
  void OnBattleStartButtonClicked();
  Task ProcessStartAgainstOpponent();
  void StartTutorialBattle(GameModeType gameMode);
  // `matchingDialog` is the dialog that asks to search again, if that is what this is.
  Task ProcessRequestMatch(GameModeType gameMode, int modeExtraValue, Ref<GameMatchingDialog> matchingDialog);
  void ShowMatchingDialog(GameModeType gameMode, int modeExtraValue);
  void OnBattlePrepared(const BattlePreparedEvent& event);
  // Battles against an opponent, the training ones included, need the server.
  void RefuseOffline();
  void CancelBattle();
  void SendAnalyticsEndMatching(const MatchingEnd& end);

  bool _isBattleStartButtonClicked = false;
  std::optional<double> _matchingSince;
};

}  // namespace velmor
