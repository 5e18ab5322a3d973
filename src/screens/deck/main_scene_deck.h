// The page on which the player looks at the main deck and edits it: an overview with the choice of summoner, and a tab
// each for champions, spells and runes. There is no save button; a tab saves its changes when it is left.
#pragma once

#include "screens/collection/card_page.h"

namespace velmor {

class MainScene_Deck : public CardPage {
 public:
  enum Tab { OverviewTabIndex, ChampionTabIndex, SpellTabIndex, RuneTabIndex };

  // Without one, the page opens on the overview.
  struct Argument {
    int PageIndex = OverviewTabIndex;
    // Leaves the summoner's figure as it is.
    bool HideModel = false;
  };

  std::string Title() const override { return "Deck"; }
  void OnPageShow(const std::any& parameter) override;
  void OnPageHide(bool onDestroy) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshBadge() override;
  void OnMainSummonerChanged();
};

}  // namespace velmor
