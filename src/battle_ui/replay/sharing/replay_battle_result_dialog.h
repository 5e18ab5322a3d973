// How the battle of a shared replay went, as the player who shared it saw it.
#pragma once

#include "protocol/room/battle_records.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class BattleSummary;

class ReplayBattleResultDialog : public UiDialog {
 public:
  struct Argument {
    velmor::BattleRecord BattleRecord;
    // One of the record's players.
    std::string MyNickname;
  };

  VELMOR_COMPONENT(ReplayBattleResultDialog, UiDialog, Summary)

  Ref<BattleSummary> Summary;

 private:
  Task ProcessPrepareShow(std::any param) override;
};

}  // namespace velmor
