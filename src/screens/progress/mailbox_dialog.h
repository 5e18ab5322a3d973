// The mailbox: the player's letters and gifts, one row each in the order they came, with what is left of their time. A
// gift is collected by its own button or with all the others at once; its goods fly to the goods bar and its chests
// open one after another. Opening the mailbox counts every letter in it as seen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "data/goods/goods.h"
#include "protocol/messages/posts.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CustomButton;
class Image;
class Label;
class ScrollView;
struct UserPostChangeEvent;

// Raised once the rewards of collected posts have been shown; the mailbox drops their rows.
struct DeletePostEvent {
  std::vector<int> PostIds;
};

// "{0}일 {1}시간" and the like, for the time until a post expires. An expired post shows no time left.
std::string MakeExpireTimeText(TimeSpan left);
// What the row writes beside a reward's icon: "x300", or nothing for a chest and for goods that have no amount.
std::string MakeRewardAmountText(Goods reward);

struct MailSlotAccessor {
  Ref<CustomButton> CollectButton;
  Ref<Label> ExpireTime, Message, Reward_Amount;
  Ref<Node> Reward;
  Ref<Image> Reward_Icon;
  VELMOR_ACCESSOR(MailSlotAccessor, CollectButton, ExpireTime, Message, Reward_Amount, Reward, Reward_Icon)
};

class MailSlot : public Component {
 public:
  VELMOR_COMPONENT(MailSlot, Component, Accessor, OnCollectButtonClick)

  MailSlotAccessor Accessor;
  int PostId = 0;

  AsyncGroupHandle SetAsync(int postId);
  AsyncHandle SetRewardAsync(Goods reward);
  // Once the rows have their width: a long message makes its row taller rather than its letters smaller.
  void FitMessage();

 private:
  void OnCollectButtonClick();
};

class MailboxDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(MailboxDialog, UiDialog, MailSlots, CollectAllButton, Empty, ScrollRect, OnCollectAllButtonClick)

  Ref<Node> MailSlots, CollectAllButton, Empty;
  Ref<ScrollView> ScrollRect;

  // How long the rows are kept before the posts are fetched again, unless a new one has been announced.
  static constexpr double kRebuildSeconds = 300;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnShow(const std::any& param) override;
  void OnHide() override;

  static Task ProcessReloadPosts();
  std::vector<Ref<MailSlot>> BuildMailSlots(AsyncGroupHandle& handle);
  void DropRowsOfTakenPosts();
  void OnCollectAllButtonClick();
  void OnUserPostChange(const UserPostChangeEvent& e);
  void OnDeletePost(const DeletePostEvent& e);

  std::vector<Ref<MailSlot>> _mailSlots;
  std::optional<DateTime> _lastUpdateTime;
};

// Takes the posts, and then shows what they gave from that point of the screen. Runs on the application, so it ends
// even when the mailbox closes meanwhile.
Task ProcessTakePosts(std::vector<int> postIds, Vec3 origin);

}  // namespace velmor
