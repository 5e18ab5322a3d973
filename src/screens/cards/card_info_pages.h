// The tabs of a champion's or summoner's dialog. The dialog shows the current one afresh when the card changes.
#pragma once

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "screens/cards/status_block.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

// A tab takes its card through Show as a typed TabArgument, since OnPageShow is final and holds
// the untyped std::any. UnitCardInfoDialog builds that argument and passes it to its tab
// controller, both when a tab is first selected and when the player's card changes. The skill,
// status and story tabs differ in their labels and their Show.
class CardInfoPage : public TabPage {
 public:
  struct TabArgument {
    int CardId = 0;
    // 0 once the dialog finds that the player does not own the card.
    int CardLevel = 0;
    // When set, the dialog skips changes to the player's card, so CardLevel stays as it was
    // opened.
    bool IgnoreCardInfoChange = false;
  };

 private:
  void OnPageShow(const std::any& parameter) final;
  virtual void Show(const TabArgument& card) = 0;
};

class ChampionCardInfoDialog_Skill : public CardInfoPage {
 public:
  VELMOR_COMPONENT(ChampionCardInfoDialog_Skill, CardInfoPage, Active_Icon, Active_Name, Active_CoolDown, Active_Desc,
                   Passive_Icon, Passive_Name, Passive_CoolDown, Passive_Desc)

  Ref<Image> Active_Icon, Passive_Icon;
  Ref<Label> Active_Name, Active_CoolDown, Active_Desc, Passive_Name, Passive_CoolDown, Passive_Desc;

 private:
  void Show(const TabArgument& card) override;
};

class CardInfoDialog_Status : public CardInfoPage {
 public:
  VELMOR_COMPONENT(CardInfoDialog_Status, CardInfoPage, Status, TowerGrade_Value, TowerGrade_UpgradeValue)

  StatusBlockAccessor Status;
  // A summoner's.
  OptionalRef<Label> TowerGrade_Value, TowerGrade_UpgradeValue;

 private:
  void Show(const TabArgument& card) override;
};

class CardInfoDialog_Story : public CardInfoPage {
 public:
  VELMOR_COMPONENT(CardInfoDialog_Story, CardInfoPage, Slogan, Story, Scroll)

  Ref<Label> Slogan, Story;
  Ref<ScrollView> Scroll;

 private:
  void Show(const TabArgument& card) override;
};

}  // namespace velmor
