/*
 * Fetches the player's posts, builds a row for each and collects gifts from them. Opening the
 * dialog either reloads the posts and rebuilds the rows or keeps the rows and drops those whose
 * post is gone. Single and collect-all buttons both lead to ProcessTakePosts, which shows the
 * rewards and then raises DeletePostEvent. The dialog listens for that event only between show and
 * hide, which is why the next opening has to compare its rows with the posts again.
 */
#include "screens/progress/mailbox_dialog.h"

#include <algorithm>

#include "app/login/post_login.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/time/clock.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/templates/template_library.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "net/requests/families/post_task_processor.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "screens/progress/reward_flights.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

constexpr Logger kLog("Mailbox");
constexpr float kGoodsIconSize = 46;
constexpr float kChestIconSize = 64;

bool HasGift() {
  return std::ranges::any_of(G::Uc().Posts, [](const auto& entry) { return entry.second.PostType == PostType::Gift; });
}

// Ascending order gives the rows their order, and also lets the preparation take the last element
// as the highest id.
std::vector<int> SortedPostIds() {
  std::vector<int> ids = G::Uc().Posts.Keys();
  std::ranges::sort(ids);
  return ids;
}

}  // namespace

std::string MakeExpireTimeText(TimeSpan left) {
  // A post past its time would give a negative span, which is raised to zero and reads "0분".
  // Otherwise the two largest units are written: 29 hours and 10 minutes become "1일 5시간", and 90
  // minutes "1시간 30분".
  left = std::max(left, TimeSpan{});
  if (left.Days() >= 1) return Nls::Format("{0}일 {1}시간", left.Days(), left.Hours());
  if (left.Hours() >= 1) return Nls::Format("{0}시간 {1}분", left.Hours(), left.Minutes());
  return Nls::Format("{0}분", left.Minutes());
}

std::string MakeRewardAmountText(Goods reward) {
  int amount = 0;
  switch (reward.Type) {
    case GoodsType::Gold:
    case GoodsType::Gem:
    case GoodsType::Dust:
    case GoodsType::Exp:
      amount = reward.Value;
      break;
    case GoodsType::SummonerCard:
    case GoodsType::ChampionCard:
      // For cards the count is in ValueExtra, not in Value as it is for gold and the like.
      amount = reward.ValueExtra;
      break;
    default:
      break;
  }
  return amount >= 1 ? Format("x{0}", amount) : "";
}

AsyncGroupHandle MailSlot::SetAsync(int postId) {
  PostId = postId;
  AsyncGroupHandle group;
  const UserPost* post = G::Uc().Posts.TryGetValue(postId);
  // When the post is no longer there, the row stays as it was and the caller gets an empty group.
  if (!post) return group;

  Accessor.Message->Text = post->Message.value_or("");
  Accessor.ExpireTime->Text = MakeExpireTimeText(post->ExpireTime - Clock::ServiceNow());
  // A letter hides both the button and the reward, so its reward widgets need no filling.
  const bool isGift = post->PostType == PostType::Gift;
  Accessor.CollectButton->SetActive(isGift);
  Accessor.Reward->SetActive(isGift);
  if (isGift) group.Add(SetRewardAsync(post->Goods()));
  return group;
}

AsyncHandle MailSlot::SetRewardAsync(Goods reward) {
  const bool isChest = reward.Type == GoodsType::Chest;
  Accessor.Reward_Amount->SetActive(!isChest);
  Accessor.Reward_Amount->Text = MakeRewardAmountText(reward);
  const float size = isChest ? kChestIconSize : kGoodsIconSize;
  Accessor.Reward_Icon->GetNode().SetSize({size, size});
  try {
    return LoadGoodsIconAsync(*Accessor.Reward_Icon, reward, true);
  } catch (const std::exception& error) {
    // The server may know goods that these tables do not; the row still shows, without a picture.
    kLog.Warn("Post {} has goods without a picture: {}", PostId, error.what());
    ClearSprite(*Accessor.Reward_Icon);
    // An already completed handle keeps the group that it joins from waiting for a picture that
    // will not come.
    return AsyncHandle().Complete();
  }
}

void MailSlot::FitMessage() {
  const Label& message = *Accessor.Message;
  // A message that needs 90 in a label 60 high makes the row 30 taller. A shorter message changes
  // nothing, so a row never shrinks here.
  const float missing = message.PreferredHeight() - message.GetNode().Size().y;
  if (missing > 0) GetNode().SetSize(GetNode().Size() + Vec2(0, missing));
}

// The position is read at the click and passed by value, so the flights do not depend on the row
// still being there.
void MailSlot::OnCollectButtonClick() { G::AppTasks().Start(ProcessTakePosts({PostId}, Accessor.Reward->Position())); }

Task MailboxDialog::ProcessPrepareShow(std::any) {
  const DateTime now = Clock::ServiceNow();
  BadgeContext& badges = G::BadgeContext();
  // The rows are rebuilt on the first opening, when a new post was announced, or once they are 300
  // seconds old: after 299 seconds they are kept, after 300 they are fetched again. The
  // announcement has to be read before the notice count is reset below.
  const bool isStale =
      badges.IsNewPostArrived() || !_lastUpdateTime || (now - *_lastUpdateTime).TotalSeconds() >= kRebuildSeconds;
  if (isStale) {
    const Task reload = ProcessReloadPosts();
    co_await G::AppTasks().Start(reload);
    AsyncGroupHandle pictures;
    _mailSlots = BuildMailSlots(pictures);
    co_await pictures;
    // Set only after the reload and the pictures are done, but to the time at which the opening
    // began, so the age of the rows includes the loading.
    _lastUpdateTime = now;
    ScrollRect->SetVerticalNormalizedPosition(1);
  } else {
    DropRowsOfTakenPosts();
  }

  Empty->SetActive(G::Uc().Posts.Count() == 0);
  CollectAllButton->SetActive(HasGift());
  badges.ResetPostArrivalNoticeCount();
  const std::vector<int> ids = SortedPostIds();
  badges.SetLastPostId(ids.empty() ? 0 : ids.back(), true);
}

void MailboxDialog::OnShow(const std::any&) {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<UserPostChangeEvent>(this, &MailboxDialog::OnUserPostChange);
  events.RegisterListener<DeletePostEvent>(this, &MailboxDialog::OnDeletePost);
}

void MailboxDialog::OnHide() { G::EventSystem().UnregisterListenerAll(this); }

Task MailboxDialog::ProcessReloadPosts() {
  if (G::OfflineMode()) co_await NextFrame{};
  co_await LoginTaskProcessor::ProcessReloadPostData();
}

std::vector<Ref<MailSlot>> MailboxDialog::BuildMailSlots(AsyncGroupHandle& handle) {
  DestroyChildAll(*MailSlots);
  std::vector<Ref<MailSlot>> slots;
  for (const int postId : SortedPostIds()) {
    auto& slot = G::Templates().Instantiate<MailSlot>("UiTemplateMainScene/MailSlot", MailSlots.Get());
    handle.Add(slot.SetAsync(postId));
    slots.emplace_back(&slot);
  }
  // The rows get their width here, and FitMessage needs it to measure how high the wrapped message
  // is. Fitting them before this would measure against the wrong width.
  RebuildLayout(*MailSlots);
  for (const Ref<MailSlot>& slot : slots) slot->FitMessage();
  return slots;
}

// A post taken while the mailbox was closed leaves no row behind, though its removal was never heard.
void MailboxDialog::DropRowsOfTakenPosts() {
  std::erase_if(_mailSlots, [](const Ref<MailSlot>& slot) {
    // A reference whose row is already gone is dropped without being touched.
    if (!slot) return true;
    if (G::Uc().Posts.ContainsKey(slot->PostId)) return false;
    slot->GetNode().Destroy();
    return true;
  });
}

void MailboxDialog::OnCollectAllButtonClick() {
  std::vector<int> gifts;
  for (const auto& [id, post] : G::Uc().Posts) {
    if (post.PostType == PostType::Gift) gifts.push_back(id);
  }
  if (gifts.empty()) return;
  // All gifts go in one request, and their rewards fly from the middle of the dialog's own node
  // rather than from single rows.
  G::AppTasks().Start(ProcessTakePosts(std::move(gifts), GetNode().Position()));
}

// Counts gifts as the preparation does: a collect-all button over letters alone would collect nothing.
void MailboxDialog::OnUserPostChange(const UserPostChangeEvent&) {
  Empty->SetActive(G::Uc().Posts.Count() == 0);
  CollectAllButton->SetActive(HasGift());
}

void MailboxDialog::OnDeletePost(const DeletePostEvent& e) {
  for (const int id : e.PostIds) {
    const auto row =
        std::ranges::find_if(_mailSlots, [id](const Ref<MailSlot>& slot) { return slot && slot->PostId == id; });
    // The event may name posts that have no row here; they are passed over. The search starts
    // afresh for each id, so erasing a row does not upset the next one.
    if (row == _mailSlots.end()) continue;
    (*row)->GetNode().Destroy();
    _mailSlots.erase(row);
  }
}

Task ProcessTakePosts(std::vector<int> postIds, Vec3 origin) {
  const auto taken = co_await PostTaskProcessor::ProcessTakePost(postIds, true);
  // Without a result no event is raised, so the rows stay.
  if (!taken) co_return;
  FlyRewardsToStatBar(taken->Rewards, false, origin);
  FlyRewardsToStatBar(taken->GrindedRewards, true, origin);
  for (const ChestOpenResult& chest : taken->ChestOpenResults) {
    co_await G::UiManager().ShowModal("OpenChestDialog", OpenChestDialogArgument{chest}, Constant::Sound::PopupNormal);
  }
  // Comes last, so the rows stay until the chests have been shown one by one; the ids are moved
  // out only now that nothing else needs them.
  G::EventSystem().Trigger(DeletePostEvent{std::move(postIds)});
}

}  // namespace velmor
