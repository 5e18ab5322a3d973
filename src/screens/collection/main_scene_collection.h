// The page that shows every card of the game, found or not, in three tabs. It only reads: a tap on a card opens that
// card's dialog.
#pragma once

#include "engine/canvas/controls/scroll_view.h"
#include "screens/collection/card_categories.h"
#include "screens/collection/card_page.h"

namespace velmor {

class MainScene_Collection : public CardPage {
 public:
  enum Tab { CharacterTabIndex, SpellTabIndex, RuneTabIndex };

  // Without one, the page opens on its first tab.
  struct Argument {
    int PageIndex = CharacterTabIndex;
  };
  // Tells a tab that the page is showing it, rather than the tab controller setting itself up.
  struct TabArgument {};

  std::string Title() const override { return "Collection"; }
  void OnPageShow(const std::any& parameter) override;

 private:
  void RefreshBadge() override;
};

// The cards of one category at a time. Every showing starts on the first.
class CollectionTab : public TabPage {
 public:
  VELMOR_COMPONENT(CollectionTab, TabPage, Content, ScrollRect, CardSlots, CategoryToggleGroup, CountText,
                   OnCategoryValueChanged)

  Ref<Node> Content;
  Ref<ScrollView> ScrollRect;
  Ref<CardList> CardSlots;
  Ref<CardCategoryBar> CategoryToggleGroup;
  Ref<Label> CountText;

  void OnPageShow(const std::any& parameter) override;

 protected:
  void RefreshCount();

 private:
  virtual std::vector<CardCategory> Categories() const = 0;
  virtual int SummonerForDialog() const { return kNoSummoner; }

  void OnCreate() override;
  void OnDisable() override;
  void OnCategoryValueChanged();
  void OnCardSlotClick(const CollectionCardSlot& slot);
};

class MainScene_Collection_Character : public CollectionTab {
 private:
  std::vector<CardCategory> Categories() const override { return CharacterCategories(); }
};

class MainScene_Collection_Spell : public CollectionTab {
 private:
  std::vector<CardCategory> Categories() const override { return SpellCategories(); }
  int SummonerForDialog() const override;
  void OnEnable() override;
};

class MainScene_Collection_Rune : public CollectionTab {
 public:
  VELMOR_COMPONENT(MainScene_Collection_Rune, CollectionTab, LockedUis)

  Ref<Node> LockedUis;

  void OnPageShow(const std::any& parameter) override;

 private:
  std::vector<CardCategory> Categories() const override { return RuneCategories(); }
};

}  // namespace velmor
