#include "screens/deck/card_selection.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/layout/layout_group.h"
#include "resources/resource_manager.h"
#include "ui/guide/menu_guide.h"

namespace velmor {

constexpr float kCenteringSeconds = 0.3f;

void CardSelection::Select(CollectionCardSlot& slot, const CardMenus::Argument& argument, CardMenus::Action onAction) {
  ReleaseSelection();
  _selected = &slot;
  slot.ShowSelectedUi();
  const Node& card = slot.GetNode();
  CenterToItem(card);

  if (!_cardMenus) {
    _cardMenus = G::ResourceManager().Instantiate<CardMenus>(ResourceCategoryType::UiTemplateMainScene, "CardMenus",
                                                             card.Parent());
  }
  Node& menu = _cardMenus->GetNode();
  menu.SetAsLastSibling();
  menu.SetLocalPosition(card.LocalPosition() + Vec3(0, MenuOffset - card.Size().y, 0));
  _cardMenus->Set(argument, std::move(onAction));
  menu.SetActive(true);
}

void CardSelection::ReleaseSelection() {
  if (const auto slot = std::exchange(_selected, nullptr)) slot->HideSelectedUi();
  if (_cardMenus) _cardMenus->SetActive(false);
}

void CardSelection::CenterToItem(const Node& item) {
  _scrollTween.Kill();
  const Node& content = *ScrollView->Content;
  const float slack = content.Size().y - GetNode().Size().y;
  if (slack <= 0) return;
  const float aboveMiddle = content.WorldToLocal(item.Position()).y - content.LocalRect().Center().y;
  const auto scrollTo = [this](float position) { ScrollView->SetVerticalNormalizedPosition(position); };
  _scrollTween = Tweens::Number(*this, ScrollView->VerticalNormalizedPosition(),
                                std::clamp(aboveMiddle / slack + CenterOffset, 0.0f, 1.0f), kCenteringSeconds, scrollTo)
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
  if (ScrollView->Velocity != Vec2(0) && !IsCentering() && !TutorialHelper::IsDoingPreGametutorial())
    ReleaseSelection();
}

}  // namespace velmor
