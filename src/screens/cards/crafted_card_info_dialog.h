// What the dialogs of spells and runes share: a card that the player lacks can be crafted there from dust.
#pragma once

#include "screens/cards/card_info_dialog.h"

namespace velmor {

class CraftedCardSlot;
class Label;

class CraftedCardInfoDialog : public CardInfoDialog {
 public:
  VELMOR_COMPONENT(CraftedCardInfoDialog, CardInfoDialog, Title, BottomUis, MakeButton, MakeButton_Price_Text,
                   OnMakeButtonClicked)

  Ref<Label> Title, MakeButton_Price_Text;
  Ref<Node> BottomUis, MakeButton;

 protected:
  struct Offer {
    int DustOnPurchase = 0;
    bool IsCraftable = true;
    bool IsInDeck = false;
    bool HideButtonUis = false;
  };

  // The card must have been set.
  void ShowOffer(CraftedCardSlot& card, const Offer& offer);

 private:
  void UpdateButtonUi() const;
  bool IsAffordable() const;
  void OnMakeButtonClicked();
  Task ProcessMake();

  Ref<CraftedCardSlot> _card;
  Offer _offer;
};

}  // namespace velmor
