// The campaign page. It shows either a strip of the groups of stages, or one group's card beside its stages.
#pragma once

#include <optional>
#include <vector>

#include "ui/navigation/layout_controller.h"
#include "ui/navigation/page_item.h"
#include "ui/widgets/timing/layout_tweener.h"

namespace velmor {

class CampaignGroupSlot;
class CampaignSlot;

class MainScene_Campaign : public PageItem {
 public:
  // Inside this class these names hide the table rows of the same names. The sections say
  // `CampaignGroup` for the row and `MainScene_Campaign::CampaignGroup` for the layout.
  enum LayoutType { CampaignGroup, Campaign };

  // It travels in a `std::any`, and the sections cast to exactly this type.
  struct LayoutArgument {
    // Below 1 for none.
    int CampaignGroupId = 0;
  };

  VELMOR_COMPONENT(MainScene_Campaign, PageItem, LayoutController, OnBackgroundClick)

  Ref<velmor::LayoutController> LayoutController;

  std::string Title() const override { return "Campaign"; }

 private:
  void OnEnable() override;
  void OnPageShow(const std::any& parameter) override;
  Task ProcessInitLayout();
  void OnBackgroundClick() { LayoutController->ChangeLayout(CampaignGroup); }
  void OnGoBackButtonClicked();
};

class MainScene_Campaign_CampaignGroup : public LayoutSection {
 public:
  VELMOR_COMPONENT(MainScene_Campaign_CampaignGroup, LayoutSection, CampaignGroupSlotScrollRect, CampaignGroupSlots,
                   SelectedGroupPos)

  Ref<ScrollView> CampaignGroupSlotScrollRect;
  Ref<LayoutGroup> CampaignGroupSlots;
  // Marks where the chosen card moves to while its stages are shown.
  Ref<Node> SelectedGroupPos;

 private:
  // `Home` is measured again at each initialization, once the cards are filled, and is where the
  // card returns when the strip comes back.
  struct Card {
    Ref<CampaignGroupSlot> Slot;
    // Where the strip's layout puts it.
    Vec2 Home;
  };

  void OnLayoutInitialize(int layoutIndex, const std::any& param) override;
  void OnLayoutChanged(int layoutIndex) override;
  void OnDisable() override;
  void BuildCards();
  void OnSlotClick(int index);

  // The last is the one that says that more are coming.
  std::vector<Card> _cards;
  // An index into `_cards`, or -1 while no group is chosen.
  int _selectedSlotIndex = -1;
  // Empty until the cards are built; `OnLayoutChanged` and `OnDisable` check it because they may
  // run earlier.
  std::optional<LayoutTweener> _layoutTweener;
};

class MainScene_Campaign_List : public LayoutSection {
 public:
  VELMOR_COMPONENT(MainScene_Campaign_List, LayoutSection, CampaignSlotScrollRect, CampaignSlots)

  Ref<ScrollView> CampaignSlotScrollRect;
  Ref<LayoutGroup> CampaignSlots;

 private:
  void OnLayoutInitialize(int layoutIndex, const std::any& param) override;
  void OnParameterChanged(const std::any& param) override;
  void OnLayoutChanged(int layoutIndex) override;
  void OnDisable() override;

  // Grows to the longest group shown so far; rows beyond the current group's stages are inactive.
  std::vector<Ref<CampaignSlot>> _campaignSlots;
  // Made at the first initialization. Until then a change of layout does nothing here.
  std::optional<LayoutTweener> _layoutTweener;
};

}  // namespace velmor
