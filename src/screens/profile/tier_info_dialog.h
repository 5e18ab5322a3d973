// The tiers of the ranked ladder from the highest down, each with its map, the rating it takes, the gold a victory
// brings, its chests and the cards that it unlocks. It opens at the player's own tier.
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Label;
class ScrollView;

// A chest's place in a row, and the chest's id.
using ChestSlotClicked = std::function<void(Node& slot, int chestId)>;

struct TierInfoSlotAccessor {
  Ref<Label> TierName, MapName, RequiredRating_Text, VictoryGold_Text;
  Ref<Image> TierIcon, MapIcon;
  Ref<Node> ChestSlots, ChestSlotTemplate, CardSlots, CardSlotTemplate;
  VELMOR_ACCESSOR(TierInfoSlotAccessor, TierName, MapName, RequiredRating_Text, VictoryGold_Text, TierIcon, MapIcon,
                  ChestSlots, ChestSlotTemplate, CardSlots, CardSlotTemplate)
};

// One tier's row.
class TierInfoSlot : public Component {
 public:
  VELMOR_COMPONENT(TierInfoSlot, Component, Accessor)

  TierInfoSlotAccessor Accessor;

  AsyncGroupHandle SetAsync(int tierId, const ChestSlotClicked& onChestSlotClicked);

 private:
  AsyncGroupHandle BuildChestSlots(int tierLevel, const ChestSlotClicked& onChestSlotClicked);
  AsyncGroupHandle BuildAcquisitionCardSlots(int tierLevel);
  void OnAcquisitionCardSlotClicked(int unitId);
};

class TierInfoDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(TierInfoDialog, UiDialog, TierInfoSlots, TierInfoTemplate, ScrollRect)

  // A column with 5 between its rows, inside the scroll view.
  Ref<Node> TierInfoSlots, TierInfoTemplate;
  Ref<ScrollView> ScrollRect;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnHide() override;

  AsyncGroupHandle BuildTierInfoSlots();
  // Where the column stands when that tier's row is at the top of the view.
  Vec2 GetTierSlotAnchoredPosition(int tierLevel) const;
  void OnChestSlotClicked(Node& slot, int chestId);
  void ScrollTo(float y, const Node& slot, int chestId);
  static void ShowToolTip(const Node& slot, int chestId);

  Tween _scrolling;
  bool _initialized = false;
};

}  // namespace velmor
