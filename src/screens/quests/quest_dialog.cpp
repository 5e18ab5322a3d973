/*
 * Shows one quest and lets the player swap or claim it. Preparing stores the quest's id, and each
 * later action looks the quest up again through OpenQuest, closing the dialog if it is no longer
 * open. Swapping and claiming each have a flag that blocks a second request, and hiding clears
 * both. Hiding also switches off the reward slots, which ShowReward only ever switches on.
 */
#include "screens/quests/quest_dialog.h"

#include "core/locale/nls.h"
#include "data/goods/goods_names.h"
#include "data/rows/chest.h"
#include "data/rows/quest.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "model/rules/ownership.h"
#include "net/requests/families/basic_task_processor.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "screens/progress/reward_flights.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

// Two digits for the rarity: 3 gives "Chest_Rarity_Open_03".
constexpr std::string_view kChestImageFormat = "Chest_Rarity_Open_{0:00}";

// Moving each shown slot to the end makes the order of the calls the order on screen.
void ShowSlot(Node& slot) {
  slot.SetAsLastSibling();
  slot.SetActive(true);
}

void ShowAmount(Node& slot, Label& amount, int value) {
  ShowSlot(slot);
  amount.Text = Format("x{0}", value);
}

}  // namespace

// Null when the player does not have the quest, has already received its reward, or the quest
// table has no such row. Callers treat all three alike and close the dialog.
const Quest* QuestDialog::OpenQuest() const {
  const UserQuest* state = G::Uc().Quests.TryGetValue(_questId);
  return state && !state->Received ? Quest::Table().TryGet(_questId) : nullptr;
}

Task QuestDialog::ProcessPrepareShow(std::any param) {
  _questId = ArgumentOf<Argument>(param).QuestId;
  const Quest* quest = OpenQuest();
  if (!quest) {
    Hide();
    co_return;
  }
  // OpenQuest has just found this entry, so the id is known to be present.
  const UserQuest& state = G::Uc().Quests[_questId];
  const bool isReady = state.Progress >= quest->Goal;

  Accessor.Title->Text = quest->Name;
  Accessor.Message->Text =
      isReady ? Nls::Str("퀘스트 완료") : Format("{0} {1} {2}", quest->Description, quest->Goal, Nls::Str("회"));
  // Capped at the goal: a progress of 7 with a goal of 5 reads 5 and "/5".
  Accessor.Count->Text = std::to_string(std::min<int>(state.Progress, quest->Goal));
  Accessor.Goal->Text = Format("/{0}", quest->Goal);
  // A quest without a goal is done from the start.
  Accessor.ProgressBar->SetValue(quest->Goal > 0 ? std::min(1.0f, static_cast<float>(state.Progress) / quest->Goal)
                                                 : 1);

  AsyncGroupHandle pictures;
  for (const Goods goods : quest->GoodsRewards) ShowReward(goods, pictures);

  Accessor.NotCompleted->SetActive(!isReady);
  Accessor.Completed->SetActive(isReady);
  // Grade 0 quests cannot be swapped. With a limit of 3 the button shows for counts 0 to 2 and is
  // hidden at 3.
  Accessor.ChangeButton->SetActive(!isReady && quest->Grade >= 1 &&
                                   state.DailyRenewCount < GameRule::Data().MaxQuestDailyRenew);
  // The pictures load side by side, and preparing ends when they are all done.
  co_await pictures;
}

// Fills the slot that belongs to the kind of goods and adds any picture load to the caller's
// group. Kinds without a slot, and chests missing from the table, show nothing.
void QuestDialog::ShowReward(Goods goods, AsyncGroupHandle& pictures) {
  switch (goods.Type) {
    case GoodsType::Gold:
      return ShowAmount(*Accessor.Gold, *Accessor.Gold_Amount, goods.Value);
    case GoodsType::Gem:
      return ShowAmount(*Accessor.Gem, *Accessor.Gem_Amount, goods.Value);
    case GoodsType::Exp:
      return ShowAmount(*Accessor.Exp, *Accessor.Exp_Amount, goods.Value);
    case GoodsType::Dust:
      return ShowAmount(*Accessor.Dust, *Accessor.Dust_Amount, goods.Value);
    case GoodsType::Chest:
      // The goods hold the chest's id; its picture goes by the chest's rarity.
      if (const Chest* chest = Chest::Table().TryGet(goods.Value)) {
        ShowSlot(*Accessor.Chest);
        pictures.Add(LoadSpriteAsync(*Accessor.Chest_Image, ResourceCategoryType::IllustChest,
                                     Format(kChestImageFormat, static_cast<int>(chest->Rarity))));
      }
      return;
    case GoodsType::PlayerIcon:
      // An icon that the player already owns is paid as dust, so the dust it is worth is shown in
      // its place.
      if (UserExtensions::HasPlayerIcon(G::Uc(), goods.Value)) {
        return ShowAmount(*Accessor.Dust, *Accessor.Dust_Amount, GoodsExtensions::GetDustOnGrind(goods));
      }
      ShowSlot(*Accessor.PlayerIcon);
      pictures.Add(
          LoadSpriteAsync(*Accessor.PlayerIcon_Image, ResourceCategoryType::IconPlayer, std::to_string(goods.Value)));
      return;
    default:
      return;
  }
}

void QuestDialog::OnHide() {
  _isRenewing = false;
  _isClaiming = false;
  // Without this, the rewards of the last quest would still be visible when the dialog opens on
  // another one.
  for (Node& slot : Accessor.Rewards->Children()) slot.SetActive(false);
}

void QuestDialog::OnChangeQuest() {
  if (_isRenewing) return;
  if (!OpenQuest()) return Hide();
  // Set only after the check above, so leaving early does not block later clicks.
  _isRenewing = true;
  StartTask(ProcessRenewQuest(_questId));
}

Task QuestDialog::ProcessRenewQuest(int questId) {
  const UiDialogHandle box = G::UiManager().ShowMessageBox(
      MessageCaption::Notice, Nls::Str("이 일일 퀘스트를 새로운 퀘스트로 교체하시겠습니까?"), QuestionType::YesNo);
  // Any answer but Yes counts as a refusal and frees the button for another try.
  if (co_await box.WaitForResult<QuestionResult>() != QuestionResult::Yes) {
    _isRenewing = false;
    co_return;
  }
  const Operation<> renewal = BasicTaskProcessor::ProcessRenewQuest(questId);
  co_await renewal;
  // Offline nothing was asked, and nothing answers: the dialog stays as it is until it closes.
  if (G::OfflineMode()) co_return;
  _isRenewing = false;
  // At the limit the quest itself is still valid, so the dialog stays open and only the change
  // button goes. Other results close it.
  if (renewal.Code() == ResultCode::QuestRenewLimitExceed) {
    G::UiManager().ShowSimpleMessageBox(Nls::Str(ResultCode::QuestRenewLimitExceed));
    Accessor.ChangeButton->SetActive(false);
    co_return;
  }
  Hide();
}

void QuestDialog::OnClaimReward() {
  if (_isClaiming) return;
  if (!OpenQuest()) return Hide();
  _isClaiming = true;
  StartTask(ProcessClaimQuestReward(_questId));
}

Task QuestDialog::ProcessClaimQuestReward(int questId) {
  // Read straight from the table rather than through OpenQuest, because the grade is needed after
  // the claim, when the quest no longer counts as open.
  const Quest& quest = Quest::Table()[questId];
  const auto claimed = co_await BasicTaskProcessor::ProcessClaimQuestReward(questId);
  // A refusal has been explained already; the claim is offered again only when the dialog opens again.
  if (!claimed) co_return;
  _isClaiming = false;

  // Runs before Hide, which switches off the slots that the rewards start from.
  AnimateClaimQuestReward(claimed->Rewards, false);
  AnimateClaimQuestReward(claimed->GrindedRewards, true);
  // Looks only at dust paid as such. Goods that were ground into dust arrive in the other list and
  // do not bring up the tip.
  const bool gainsDust =
      std::ranges::any_of(claimed->Rewards, [](Goods goods) { return goods.Type == GoodsType::Dust; });
  if (quest.Grade == 0 && gainsDust)
    G::UiManager().ShowModal("TutorialDustTipDialog", {}, Constant::Sound::PopupNormal);
  Hide();
  if (G::MainContext().LevelUp) UiDialogHelper::ShowMainSceneDialogs();
}

// For ground goods every flight starts at the dust slot. Otherwise the last line serves dust
// alone, since kinds without a counter are never asked for an origin.
void QuestDialog::AnimateClaimQuestReward(const std::vector<Goods>& goodsList, bool isForGrind) {
  // Each from the slot that showed it; whatever came as dust from the dust slot.
  FlyRewardsToStatBar(goodsList, isForGrind, [this, isForGrind](const Goods& goods) {
    if (!isForGrind && goods.Type == GoodsType::Gold) return Accessor.Gold->Position();
    if (!isForGrind && goods.Type == GoodsType::Gem) return Accessor.Gem->Position();
    if (!isForGrind && goods.Type == GoodsType::Exp) return Accessor.Exp->Position();
    return Accessor.Dust->Position();
  });
}

}  // namespace velmor
