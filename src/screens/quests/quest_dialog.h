// One of the player's daily quests: what it asks, how far they are, and what it pays. An unfinished quest can be
// swapped for another a few times a day; a finished one is claimed here, and its rewards fly to the goods bar.
#pragma once

#include "resources/async_handle.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CustomButton;
class Label;
class Slider;
struct Goods;
struct Quest;

struct QuestDialogAccessor {
  Ref<Label> Title, Message;
  Ref<Slider> ProgressBar;
  Ref<Label> Count, Goal;
  // One slot for each kind of reward; those that the quest pays are shown in the order of its rewards.
  Ref<Node> Rewards, Gold, Gem, Dust, Exp, Chest, PlayerIcon;
  Ref<Label> Gold_Amount, Gem_Amount, Dust_Amount, Exp_Amount;
  Ref<Image> Chest_Image, PlayerIcon_Image;
  Ref<Node> NotCompleted, Completed;
  Ref<CustomButton> ChangeButton, ClaimButton, ConfirmButton;
  VELMOR_ACCESSOR(QuestDialogAccessor, Title, Message, ProgressBar, Count, Goal, Rewards, Gold, Gem, Dust, Exp, Chest,
                  PlayerIcon, Gold_Amount, Gem_Amount, Dust_Amount, Exp_Amount, Chest_Image, PlayerIcon_Image,
                  NotCompleted, Completed, ChangeButton, ClaimButton, ConfirmButton)
};

class QuestDialog : public UiDialog {
 public:
  using Argument = QuestDialogArgument;

  VELMOR_COMPONENT(QuestDialog, UiDialog, Accessor, OnChangeQuest, OnClaimReward, OnConfirm)

  QuestDialogAccessor Accessor;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnHide() override;

  // The quest that the dialog was opened on, while it is still there to be claimed or swapped.
  const Quest* OpenQuest() const;
  void ShowReward(Goods goods, AsyncGroupHandle& pictures);

  void OnChangeQuest();
  Task ProcessRenewQuest(int questId);
  void OnClaimReward();
  Task ProcessClaimQuestReward(int questId);
  void AnimateClaimQuestReward(const std::vector<Goods>& goodsList, bool isForGrind);
  void OnConfirm() { Hide(); }

  int _questId = 0;
  bool _isRenewing = false;
  bool _isClaiming = false;
};

}  // namespace velmor
