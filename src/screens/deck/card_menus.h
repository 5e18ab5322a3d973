// The small menu under a selected card: Info or Upgrade, and Use. It decides which buttons suit the card and reports
// the one that is pressed; what that does is up to its owner.
#pragma once

#include <functional>

#include "data/enums/card_type.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

enum class ButtonClickResult { None, Info, Upgrade, Use, DisableUse };

// Writes a price in gold, in the colour that says whether the player can pay it.
void ShowGoldCost(Label& label, int gold);

class CardMenus : public Component {
 public:
  enum class MenuType { Collection, Deck, Donation };

  struct Argument {
    CardMenus::MenuType MenuType{};
    velmor::CardType CardType{};
    int CardId = 0;
    bool IsInDeck = false;
  };
  using Action = std::function<void(ButtonClickResult)>;

  VELMOR_COMPONENT(CardMenus, Component, InfoButton, UpgradeButton, UseButton, UpgradeButton_CostText, UseButton_Text,
                   OnInfoButtonClick, OnUpgradeButtonClick, OnUseButtonClick)

  Ref<Node> InfoButton, UpgradeButton, UseButton;
  Ref<Label> UpgradeButton_CostText, UseButton_Text;

  // A `Collection` menu keeps the buttons that it had, and so does a summoner's in a deck.
  void Set(const Argument& argument, Action onAction);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowInfoOrUpgrade(bool isUpgradable);
  void UpdateUpgradeButtonUis();
  void OnInfoButtonClick() { Report(ButtonClickResult::Info); }
  void OnUpgradeButtonClick() { Report(ButtonClickResult::Upgrade); }
  void OnUseButtonClick();
  void Report(ButtonClickResult result) const;

  Argument _argument;
  Action _onAction;
};

}  // namespace velmor
