// Selects one card of a scrolling grid: lights it, brings it to the middle and hangs the card menu under it. Scrolling
// by hand lets it go again, unless a menu lesson that needs it runs. The menu always comes to rest whole inside the
// view: the list scrolls a little further when the middle would leave its foot below the view, and grows room under its
// last row when the menu of a card there would hang past the end of the list. It goes on the node of the scroll view.
#pragma once

#include <optional>

#include "engine/canvas/controls/scroll_view.h"
#include "screens/deck/card_menus.h"
#include "ui/cards/collection_card_slot.h"

namespace velmor {

class CardSelection : public Component {
 public:
  VELMOR_COMPONENT(CardSelection, Component, ScrollView, MenuOffset, CenterOffset, KeepsSelectionInTutorial)

  Ref<velmor::ScrollView> ScrollView;
  // The menu's middle is one card's height below the card's, less this.
  float MenuOffset = 12;
  // Where a picked card comes to rest: added to its height above the middle, as a share of the scrolling range. A
  // half puts it in the middle of the view; less keeps it a little higher, clear of its menu.
  float CenterOffset = 0.5f;
  // Whether a menu lesson's card stays selected when the list moves. Only the champion lesson picks a card of a list.
  bool KeepsSelectionInTutorial = false;

  void Select(CollectionCardSlot& slot, const CardMenus::Argument& argument, CardMenus::Action onAction);
  void ReleaseSelection();
  // Null when there is none.
  const CollectionCardSlot* Selected() const { return _selected.Get(); }

  void CenterToItem(const Node& item);
  bool IsCentering() const { return _scrollTween.IsPlaying(); }
  void ScrollToTop();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnCardSlotScroll();
  // Hangs the menu under the card, growing the room under the last row to hold it; gives the menu's foot, in the
  // content's space.
  float PlaceMenu(const Node& card, Node& menu);
  // Scrolls no further up than keeps `keepInView`, a height in the content's space, inside the view.
  void CenterToItem(const Node& item, std::optional<float> keepInView);

  Ref<CollectionCardSlot> _selected;
  Ref<CardMenus> _cardMenus;
  Tween _scrollTween;
};

}  // namespace velmor
