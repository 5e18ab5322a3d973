// Both decks of a finished battle, card by card, with a tab for each.
#pragma once

#include "protocol/room/battle_records.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

class DetailDeckDialog : public UiDialog {
 public:
  struct Argument {
    int TabIndex = 0;
    PlayerTeamData AllyData;
    PlayerTeamData EnemyData;
  };

  VELMOR_COMPONENT(DetailDeckDialog, UiDialog, TabController)

  Ref<velmor::TabController> TabController;

 private:
  void OnShow(const std::any& param) override;
};

class DetailDeckDialog_Detail : public TabPage {
 public:
  VELMOR_COMPONENT(DetailDeckDialog_Detail, TabPage, Cardslots, PageIndex)

  Ref<Node> Cardslots;
  // 1 is the player's own deck, and 0 the opponent's.
  int PageIndex = 0;

  void OnPageShow(const std::any& parameter) override;

 private:
  template <class Slot>
  Slot& AddSlot(const std::string& templateName);
};

}  // namespace velmor
