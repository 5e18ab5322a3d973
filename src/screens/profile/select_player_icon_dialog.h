// The icons that the player owns, and after them in grey those still to be had. It closes with the id of an owned one;
// a touch on any other explains it in a bubble beside it, scrolling it into view first. Opening it clears the marks of
// the icons that are new.
#pragma once

#include "core/math/vector.h"
#include "engine/animation/tween.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CallBackTimer;
class Label;
class ScrollView;

struct PlayerIconInfoBubble {
  Ref<Node> Content;
  Ref<Label> Text;
  VELMOR_ACCESSOR(PlayerIconInfoBubble, Content, Text)
};

class SelectPlayerIconDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(SelectPlayerIconDialog, UiDialog, IconSlots, IconSlotTemplate, ScrollRect, InfoDialogAccessor,
                   CallBackTimer, OnInfoDialogClick)

  // A grid whose rows are a cell's height plus 10 apart, inside the scroll view.
  Ref<Node> IconSlots, IconSlotTemplate;
  Ref<ScrollView> ScrollRect;
  PlayerIconInfoBubble InfoDialogAccessor;
  Ref<velmor::CallBackTimer> CallBackTimer;

 private:
  static constexpr float kRowGap = 10;

  void InitDialog() override;
  Task ProcessPrepareShow(std::any param) override;
  void OnShow(const std::any& param) override;
  void OnHide() override;

  void OnPlayerIconClick(int playerIconId);
  void OnScroll(Vec2 value);
  void OnInfoDialogClick();

  void ShowInfo(const Node& cell);
  void PlaceInfo(const Node& cell, bool below);

  Tween _scrolling;
  bool _isInAutoRelocation = false;
  Vec2 _preScrollRelativePos{0};
  bool _isShownOnce = false;
};

}  // namespace velmor
