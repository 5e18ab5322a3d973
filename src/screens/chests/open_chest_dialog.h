// The opening of a chest, wherever it came from. The lid flies open, each tap draws out one reward, and a summary shows
// them all. The rewards are the player's before it starts, so closing it early loses nothing.
#pragma once

#include "engine/animation/tween.h"
#include "resources/async_handle.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Animation;
class ChestGoodsSlot;
class Row;
class Voice;
struct TutorialShowOpenChestTextEvent;

struct OpenChestDialogAccessor {
  Ref<Node> CloseButton, TapHint, Chest, ChestGoodsSlotTemplate, CurrentSlot, OpenChestEffect;
  Ref<Node> GoodsSlots, GoodsSlots_Line01, GoodsSlots_Line02;
  Ref<Row> GoodsSlots_MiddleLine;
  VELMOR_ACCESSOR(OpenChestDialogAccessor, CloseButton, TapHint, Chest, ChestGoodsSlotTemplate, CurrentSlot,
                  OpenChestEffect, GoodsSlots, GoodsSlots_Line01, GoodsSlots_Line02, GoodsSlots_MiddleLine)
};

class OpenChestDialog : public UiDialog {
 public:
  using Argument = OpenChestDialogArgument;

  VELMOR_COMPONENT(OpenChestDialog, UiDialog, Accessor, Animation, OnBackgroundClick, OnChestAnimationCompleted)

  OpenChestDialogAccessor Accessor;
  Ref<velmor::Animation> Animation;

  static UiDialogHandle Present(ChestOpenResult result);

  // The summary has shown its last mark.
  bool IsAllAnimationCompleted() const { return _stage == Stage::Completed; }

  void OnEscapeButtonClick() override;

 private:
  enum class Stage { Opening, Revealing, Summary, Completed };

  void OnEnable() override;
  void OnDisable() override;
  Task ProcessPrepareShow(std::any param) override;
  void OnShow(const std::any& param) override;
  void OnHide() override;

  AsyncGroupHandle BuildChestGoodsSlots(const ChestOpenResult& result);
  Node* FindSlot(GoodsType type) const;
  void OnShowOpenChestText(const TutorialShowOpenChestTextEvent& event);

  void OnChestAnimationCompleted();
  void OnBackgroundClick();
  void ShowNext();
  void ShowNextCard();
  void PlayOnChest(std::string_view clip) const;
  void ClearCardEffect();
  void ShowAllCards();
  void ArrangeSummary() const;
  void ShowNextResult();
  void CompleteSummary();

  Stage _stage = Stage::Opening;
  // In the order in which they are revealed.
  std::vector<Ref<ChestGoodsSlot>> _goodsSlots;
  size_t _nextGoodsSlotIndex = 0;
  Ref<velmor::Animation> _chestModel;
  Ref<Node> _currentCardEffect;
  Ref<Voice> _audioObject;
  Tween _summary;
  // The new cards and the duplicates, whose marks the summary shows one by one.
  std::vector<Ref<ChestGoodsSlot>> _resultSlots;
  size_t _nextResultIndex = 0;
};

}  // namespace velmor
