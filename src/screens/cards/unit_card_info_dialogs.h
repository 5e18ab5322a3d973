// The dialogs that describe a champion or a summoner, and in which the player upgrades them.
#pragma once

#include "screens/cards/card_info_dialog.h"
#include "ui/dialogs/arguments/card_info.h"

namespace velmor {

class Label;
class LeveledCardSlot;
class TabController;

// Everything the two dialogs have in common lives here; what is left to a subclass is to turn the
// untyped show parameter into the argument that ProcessPrepare takes.
class UnitCardInfoDialog : public CardInfoDialog {
 public:
  struct UpgradeAccessor {
    Ref<Node> BottomUis, UpgradeButton, UpgradeButton_Price_Icon, DisableUpgradeButton, DisableUpgradeButton_Price_Icon;
    Ref<Label> UpgradeButton_Price_Text, DisableUpgradeButton_Price_Text, GainExp;
    VELMOR_ACCESSOR(UpgradeAccessor, BottomUis, UpgradeButton, UpgradeButton_Price_Icon, UpgradeButton_Price_Text,
                    DisableUpgradeButton, DisableUpgradeButton_Price_Icon, DisableUpgradeButton_Price_Text, GainExp)
  };

  VELMOR_COMPONENT(UnitCardInfoDialog, CardInfoDialog, Accessor, Title, Card, TabController, OnUpgradeButtonClicked)

  UpgradeAccessor Accessor;
  Ref<Label> Title;
  Ref<LeveledCardSlot> Card;
  // The type is written with its namespace because this member has the same name and hides it
  // inside the class.
  Ref<velmor::TabController> TabController;

 protected:
  // A champion's argument says all that a summoner's does.
  Task ProcessPrepare(ChampionCardInfoDialogArgument argument);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnShow(const std::any& param) override;
  void OnEscapeButtonClick() override;

  void OnOwnCardChanged();
  void UpdateUpgradeUis() const;
  std::any MakeTabArgument() const;
  void OnUpgradeButtonClicked();
  Task ProcessLevelUp();
  void OnCardSlotClick() const;

  // Held by value, so it does not depend on the lifetime of the std::any that was passed in.
  ChampionCardInfoDialogArgument _arg;
};

class ChampionCardInfoDialog : public UnitCardInfoDialog {
 public:
  using Argument = ChampionCardInfoDialogArgument;

 private:
  // The argument already has the type that ProcessPrepare takes, so it is unpacked and handed
  // straight on.
  Task ProcessPrepareShow(std::any param) override { return ProcessPrepare(ArgumentOf<Argument>(param)); }
};

class SummonerCardInfoDialog : public UnitCardInfoDialog {
 public:
  using Argument = SummonerCardInfoDialogArgument;

 private:
  // Takes another argument type, which ProcessPrepare does not accept as it is.
  Task ProcessPrepareShow(std::any param) override;
};

}  // namespace velmor
