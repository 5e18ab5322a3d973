/*
 * Shows the rewards of the running event and claims the current one. Preparing looks up the
 * player's event, then clones one slot per reward and marks it by comparing its index with the
 * player's progress. A click on the button starts a single claim task, whose answer updates the
 * slot at the index noted before the request. The order of the slot list must therefore match the
 * order of the rewards.
 */
#include "screens/quests/daily_reward_dialog.h"

#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/templates/theme.h"
#include "model/player_state.h"
#include "model/rules/daily_rewards.h"
#include "net/requests/families/basic_task_processor.h"
#include "resources/constants.h"
#include "resources/settings/application_config.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/display/time_texts.h"
#include "ui/widgets/bars/stat_bar.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

using State = DailyRewardSlot::State;

// In the player's language, or else in English; an event with neither has no caption.
std::string TitleOf(const FestivalDailyReward& festival) {
  const std::vector<FestivalTitle>& titles = festival.DailyRewardTitles;
  for (const LanguageCode language : {G::Config().LanguageCode, LanguageCode::English}) {
    // The outer loop goes by language, so an entry in the player's language is found even when an
    // English one comes before it.
    const auto title = std::ranges::find(titles, language, &FestivalTitle::LanguageCode);
    if (title != titles.end()) return title->Title;
  }
  return "";
}

// With a reward index of 2 not yet received, slots 0 and 1 are Received, 2 is Receivable and 3
// onwards are None. Once it is received, slot 2 is Received too.
State StateOf(int index, const UserDailyReward& progress) {
  if (index < progress.RewardIndex) return State::Received;
  if (index > progress.RewardIndex) return State::None;
  return progress.Received ? State::Received : State::Receivable;
}

void ShowNoEvent() { G::UiManager().ShowSimpleMessageBox(Nls::Str("진행중인 이벤트가 없습니다.")); }

}  // namespace

AsyncGroupHandle DailyRewardSlot::SetAsync(velmor::Goods goods, State state, int day) {
  Goods = goods;
  if (goods.Type == GoodsType::Gold || goods.Type == GoodsType::Gem || goods.Type == GoodsType::Dust) {
    Accessor.AmountText->Text = std::to_string(goods.Value);
  } else if (goods.Type == GoodsType::Chest) {
    // A chest's value is not an amount, so a fixed count is shown. Types not handled here leave
    // the label as the template has it.
    Accessor.AmountText->Text = "x1";
  }
  AsyncGroupHandle pictures;
  pictures.Add(
      LoadSpriteAsync(*Accessor.Icon, ResourceCategoryType::IconCommon, Format("Card_{0}", EnumName(goods.Type))));
  Accessor.DayText->Text = Nls::Format("day {0}", day);
  UpdateState(state);
  return pictures;
}

// Sets every state-dependent part both ways, so it can be called again on a slot whose state has
// changed, as it is after a claim.
void DailyRewardSlot::UpdateState(State state) {
  const bool isReceived = state == State::Received;
  Accessor.ReceivedText->SetActive(isReceived);
  Accessor.Curtain->SetActive(isReceived);
  Accessor.Frame->Grayscale = Accessor.Icon->Grayscale = isReceived;
  Accessor.DayText->Color = G::Theme().GetColor(isReceived ? "faint" : "text");
  Accessor.DayTextGlow->SetActive(state == State::Receivable);
  Accessor.Glow->SetActive(state == State::Receivable);
}

Task DailyRewardDialog::ProcessPrepareShow(std::any) {
  const auto reward = UserExtensions::FindDailyReward(G::Uc());
  if (!reward) {
    ShowNoEvent();
    Hide();
    co_return;
  }
  const FestivalDailyReward& festival = *reward->Festival;
  Title->Text = TitleOf(festival);
  // Worked out once while the dialog is prepared.
  RemainTimeText->Text = Format("{0} : {1}", Nls::Str("이벤트 종료까지 남은 시간"),
                                TimeExtension::MakeTimeRemainingFormatText(festival.EndTime - Clock::UtcNow()));
  UpdateRewardClaimedButton();

  DestroyChildAll(*Slots);
  // Emptied together with the nodes, since the entries refer to slots that were just destroyed.
  _slotInstances.clear();
  AsyncGroupHandle pictures;
  // An event without a reward list is treated as one with no days, which gives no slots.
  const std::vector<Goods> rewards = festival.Rewards.value_or(std::vector<Goods>());
  for (int i = 0; i < std::ssize(rewards); ++i) {
    Node& node = SlotTemplate->Clone(Slots.Get());
    // The clone is switched on explicitly, so the template itself can stay inactive.
    node.SetActive(true);
    auto& slot = node.Require<DailyRewardSlot>();
    // Pushed in reward order, so entry i is the slot of reward i. OnRewardClaimed relies on this.
    _slotInstances.push_back(&slot);
    pictures.Add(slot.SetAsync(rewards[i], StateOf(i, reward->Progress), i + 1));
  }
  co_await pictures;
}

void DailyRewardDialog::UpdateRewardClaimedButton() {
  const auto reward = UserExtensions::FindDailyReward(G::Uc());
  // Without an event the button stays ready, and a click on it then explains that no event is
  // running.
  ClaimButton->SetReady(!reward || !reward->Progress.Received);
}

void DailyRewardDialog::OnClaimButtonClicked() {
  const auto reward = UserExtensions::FindDailyReward(G::Uc());
  if (!reward) return ShowNoEvent();
  if (reward->Progress.Received) return G::UiManager().ShowSimpleMessageBox(Nls::Str("이미 획득 하셨습니다."));
  // Sets the flag and tests its old value in one step, so further clicks are ignored until the
  // answer comes or the dialog is hidden.
  if (std::exchange(_isClaiming, true)) return;
  // The index is taken now, because the player's progress may have moved on by the time the answer
  // arrives.
  StartTask(ProcessClaimDailyReward(reward->Festival->Id, reward->Progress.RewardIndex));
}

Task DailyRewardDialog::ProcessClaimDailyReward(int festivalId, int rewardIndex) {
  const auto claimed = co_await BasicTaskProcessor::ProcessClaimDailyReward(festivalId);
  // Cleared before the result is looked at, so a failed claim can be tried again.
  _isClaiming = false;
  if (claimed) OnRewardClaimed(rewardIndex, claimed->Reward, claimed->ChestOpenResult);
}

// Marks the claimed slot and lets the reward fly from it. An index without a slot, for example 7
// when 7 slots exist, only refreshes the bar.
void DailyRewardDialog::OnRewardClaimed(int rewardIndex, velmor::Goods reward,
                                        const std::optional<ChestOpenResult>& chestOpenResult) {
  StatBar* bar = G::StatBar();
  // The server's index may lie beyond the days that this client shows.
  if (rewardIndex >= 0 && rewardIndex < std::ssize(_slotInstances)) {
    DailyRewardSlot& slot = *_slotInstances[rewardIndex];
    slot.UpdateState(State::Received);
    if (bar && reward.Type != GoodsType::None)
      bar->ShowGoodsAnimation(reward.Type, reward.Value, slot.GetNode().Position());
  } else if (bar) {
    bar->RefreshCurrentGoods(reward.Type);
  }
  if (chestOpenResult) {
    G::UiManager().ShowModal("OpenChestDialog", OpenChestDialogArgument{*chestOpenResult},
                             Constant::Sound::PopupNormal);
  }
  // Reads the progress afresh, so the button shows the state after the claim.
  UpdateRewardClaimedButton();
}

}  // namespace velmor
