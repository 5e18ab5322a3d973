#include "screens/deck/card_selection.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/layout/layout_group.h"
#include "resources/resource_manager.h"
#include "ui/guide/menu_guide.h"

namespace velmor {

constexpr float kCenteringSeconds = 0.3f;
// Kept clear between a card's menu and the end of the list or the edge of the view.
constexpr float kGapBelowMenu = 8;

void CardSelection::Select(CollectionCardSlot& slot, const CardMenus::Argument& argument, CardMenus::Action onAction) {
  ReleaseSelection();
  _selected = &slot;
  slot.ShowSelectedUi();
  const Node& card = slot.GetNode();

  if (!_cardMenus) {
    _cardMenus = G::ResourceManager().Instantiate<CardMenus>(ResourceCategoryType::UiTemplateMainScene, "CardMenus",
                                                             card.Parent());
  }
  Node& menu = _cardMenus->GetNode();
  menu.SetAsLastSibling();
  _cardMenus->Set(argument, std::move(onAction));
  menu.SetActive(true);
  CenterToItem(card, PlaceMenu(card, menu));
  // Card slots have no click sound of their own: a pick sounds here, as a tap on a button does.
  G::Audio().Play("SFX_CardSelect");
}

void CardSelection::ReleaseSelection() {
  if (const auto slot = std::exchange(_selected, nullptr)) slot->HideSelectedUi();
  if (_cardMenus) _cardMenus->SetActive(false);
}

float CardSelection::PlaceMenu(const Node& card, Node& menu) {
  Node& content = *ScrollView->Content;
  const auto place = [&] { menu.SetLocalPosition(card.LocalPosition() + Vec3(0, MenuOffset - card.Size().y, 0)); };
  place();
  RebuildLayout(menu);
  // The menu's panel grows with its buttons and may reach below the menu's own box.
  const auto bottomOf = [&](const Node& node) {
    return content.WorldToLocal(node.LocalToWorld(Vec3(0, node.LocalRect().Y, 0))).y;
  };
  float menuBottom = bottomOf(menu);
  for (const Node& part : menu.Children()) {
    if (part.ActiveSelf()) menuBottom = std::min(menuBottom, bottomOf(part));
  }
  menuBottom -= kGapBelowMenu;
  const float shortBy = content.LocalRect().Y - menuBottom;
  if (auto* layout = content.GetComponent<LayoutGroup>(); layout && shortBy > 0) {
    layout->Padding.Bottom += shortBy;
    RebuildLayout(content);
    // The menu keeps out of the layout, and a taller list may have carried it off its card.
    place();
  }
  return menuBottom;
}

void CardSelection::CenterToItem(const Node& item) { CenterToItem(item, std::nullopt); }

void CardSelection::CenterToItem(const Node& item, std::optional<float> keepInView) {
  _scrollTween.Kill();
  const Node& content = *ScrollView->Content;
  const float slack = content.Size().y - GetNode().Size().y;
  if (slack <= 0) return;
  float target = ScrollView->NormalizedPositionCentring(item).y - 0.5f + CenterOffset;
  if (keepInView) {
    // Scrolled to `target`, the view's bottom edge lies this far below the content's top.
    const float lowest = content.LocalRect().YMax() - *keepInView - GetNode().Size().y;
    target = std::min(target, 1 - lowest / slack);
  }
  const auto scrollTo = [this](float position) { ScrollView->SetVerticalNormalizedPosition(position); };
  _scrollTween = Tweens::Number(*this, ScrollView->VerticalNormalizedPosition(), std::clamp(target, 0.0f, 1.0f),
                                kCenteringSeconds, scrollTo)
                     .OnComplete(ScrollView.Get(), &ScrollView::StopMovement);
}

void CardSelection::ScrollToTop() {
  _scrollTween.Kill();
  RebuildLayout(*ScrollView->Content);
  ScrollView->StopMovement();
  ScrollView->SetVerticalNormalizedPosition(1);
}

void CardSelection::OnCreate() { ScrollView->OnValueChanged.Add(this, &CardSelection::OnCardSlotScroll); }

void CardSelection::OnDisable() {
  _scrollTween.Kill();
  ReleaseSelection();
}

void CardSelection::OnCardSlotScroll() {
  if (ScrollView->Velocity == Vec2(0) || IsCentering()) return;
  if (KeepsSelectionInTutorial && TutorialHelper::IsDoingPreGametutorial()) return;
  ReleaseSelection();
}

}  // namespace velmor
