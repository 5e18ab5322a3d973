/*
 * Draws one row for each known achievement and handles the claim of its rewards. The dialog sorts
 * the ids, reuses or makes rows, and hands each row an id; the row then reads the player's record
 * and the table again whenever it is drawn. While drawing, a row records which type of goods each
 * of its two reward pictures stands for. A successful claim uses that record to choose where each
 * reward's flight starts, and then redraws the row, which writes the record anew. The flights
 * therefore have to be started before the redraw.
 */
#include "screens/progress/achievement_dialog.h"

#include <algorithm>

#include "core/locale/nls.h"
#include "core/log.h"
#include "data/goods/goods_names.h"
#include "data/rows/achievement.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "engine/scene/templates/template_library.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/requests/families/basic_task_processor.h"
#include "net/session/session.h"
#include "screens/progress/reward_flights.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

constexpr Logger kLog("Achievements");

// Ids of the player's achievements in the order of the table's sort order. One that the tables do not know is left
// out, since there is nothing to show of it.
std::vector<int> SortedAchievementIds() {
  std::vector<int> ids;
  for (const int id : G::Uc().Achievements.Keys()) {
    if (Achievement::Table().TryGet(id)) {
      ids.push_back(id);
    } else {
      kLog.Warn("The achievement {} is not in the tables.", id);
    }
  }
  // Indexing the table by id relies on the loop above, which kept only ids that the table has.
  // Rows with equal sort order stay in the order in which the keys came.
  std::ranges::stable_sort(ids, std::less{}, [](int id) { return Achievement::Table()[id].SortOrder; });
  return ids;
}

AchievementStateType StateOf(int achievementId) {
  const UserAchievement* record = G::Uc().Achievements.TryGetValue(achievementId);
  return record ? record->State : AchievementStateType::None;
}

}  // namespace

AsyncGroupHandle AchievementSlot::SetAsync(int achievementId) {
  _achievementId = achievementId;
  return UpdateAsync();
}

AsyncGroupHandle AchievementSlot::UpdateAsync() {
  AsyncGroupHandle group;
  const Achievement* row = Achievement::Table().TryGet(_achievementId);
  const UserAchievement* record = G::Uc().Achievements.TryGetValue(_achievementId);
  // An id that the tables do not know leaves the row's widgets as they were and returns an empty
  // group.
  if (!row) return group;
  const int progress = record ? record->Progress : 0;

  // A league is reached or not, whatever the number.
  const bool isTier = row->Type == AchievementType::TierLevel;
  // With a goal of 5, a progress of 3 is written as "0" and "/1", and a progress of 5 as "1" and
  // "/1". For the other types the numbers are written as they are.
  const int shownProgress = isTier ? (progress >= row->Goal ? 1 : 0) : progress;
  const int shownGoal = isTier ? 1 : row->Goal;
  Accessor.Title->Text = row->Name;
  Accessor.Description->Text = row->Description;
  Accessor.Progress_Text->Text = Format("{0}", shownProgress);
  Accessor.Progress_GoalText->Text = Format("/{0}", shownGoal);

  // Both places are filled on each update, the missing ones with an empty Goods, so that a row
  // turned to another achievement does not keep the recorded type of the one before.
  for (int index = 0; index < 2; ++index) {
    ShowReward(index, index < static_cast<int>(row->GoodsRewards.size()) ? row->GoodsRewards[index] : Goods{});
  }

  const auto show = [this, shownProgress, shownGoal](PlateLook look, const char* label, bool claimed) {
    Slider& bar = *Accessor.Progress;
    // A goal of 0 would give the bar an empty range, so its maximum is at least 1.
    bar.MaxValue = static_cast<float>(std::max(shownGoal, 1));
    bar.SetValue(static_cast<float>(shownProgress));
    Accessor.TakeButton->SetLook(look);
    Accessor.TakeButton_Text->Text = Nls::Str(label);
    Accessor.Curtain->SetActive(claimed);
  };
  switch (record ? record->State : AchievementStateType::None) {
    case AchievementStateType::Open:
      show(PlateLook::Disabled, "미달성", false);
      break;
    case AchievementStateType::Completed:
      // Green rather than gold: a list may hold several, and a screen has one gold button at most.
      show(PlateLook::Done, "보상 받기", false);
      break;
    case AchievementStateType::Claimed:
      show(PlateLook::Disabled, "수령 완료", true);
      break;
    default:
      break;
  }

  // Only this icon is added to the group. The reward pictures load on their own, and whoever
  // awaits the group does not wait for them.
  group.Add(LoadSpriteAsync(*Accessor.Icon, ResourceCategoryType::IconPlayer, row->IconResourceName()));
  return group;
}

void AchievementSlot::ShowReward(int index, Goods reward) {
  Node& node = *(index == 0 ? Accessor.Reward1st : Accessor.Reward2nd);
  Image& icon = *(index == 0 ? Accessor.Reward1st_Icon : Accessor.Reward2nd_Icon);
  Label& value = *(index == 0 ? Accessor.Reward1st_ValueText : Accessor.Reward2nd_ValueText);
  // Recorded for OriginOf, which looks up the picture that a flight starts from. The case of an
  // owned icon below replaces it.
  _shownTypes[index] = reward.Type;

  const auto show = [&](ResourceCategoryType category, const std::string& sprite, std::string text) {
    node.SetActive(true);
    LoadSpriteAsync(icon, category, sprite);
    value.Text = std::move(text);
  };
  switch (reward.Type) {
    case GoodsType::None:
      node.SetActive(false);
      break;
    case GoodsType::Gold:
    case GoodsType::Gem:
    case GoodsType::Dust:
    case GoodsType::Exp:
      show(ResourceCategoryType::IconCommon, "Icon_" + EnumName(reward.Type), std::to_string(reward.Value));
      break;
    case GoodsType::PlayerIcon:
      // An icon that the player already has is shown as the dust it is ground into. Recording Dust
      // here lets the flight of the ground reward start from this picture.
      if (UserExtensions::HasPlayerIcon(G::Uc(), reward.Value)) {
        _shownTypes[index] = GoodsType::Dust;
        show(ResourceCategoryType::IconCommon, "Icon_Dust", std::to_string(GoodsExtensions::GetDustOnGrind(reward)));
      } else {
        show(ResourceCategoryType::IconPlayer, std::to_string(reward.Value), "");
      }
      break;
    default:
      // Cards and runes show their own picture, without a number.
      try {
        node.SetActive(true);
        LoadGoodsIconAsync(icon, reward, true);
        value.Text.clear();
      } catch (const std::exception& error) {
        kLog.Warn("{0}: {1}", EnumName(reward.Type), error.what());
        node.SetActive(false);
      }
  }
}

void AchievementSlot::OnTakeButtonClick() {
  // An id of 0 means that the row has not been set yet. The flag keeps a second tap from sending
  // another claim while the first is still under way.
  if (_achievementId <= 0 || _isClaiming) return;
  switch (StateOf(_achievementId)) {
    case AchievementStateType::Open:
      G::UiManager().ShowSimpleMessageBox(Nls::Str("조건이 만족되지 않았습니다."));
      break;
    case AchievementStateType::Claimed:
      G::UiManager().ShowSimpleMessageBox(Nls::Str("이미 보상을 획득하셨습니다."));
      break;
    default:
      // Ends with the row, while the request itself goes on.
      G::AppTasks().Start(ProcessClaim());
  }
}

Task AchievementSlot::ProcessClaim() {
  _isClaiming = true;
  const auto claimed = co_await BasicTaskProcessor::ProcessClaimAchievement(_achievementId);
  // Cleared before the result is looked at, so a claim that brought nothing back leaves the button
  // usable for another try.
  _isClaiming = false;
  if (claimed) OnClaimAchievementCompleted(*claimed);
}

// Starts the flights first, while the row still holds the claimed achievement, since the update
// rewrites the recorded types that OriginOf reads. At the end of a chain the next id is 0, and the
// row keeps its achievement and is only redrawn.
void AchievementSlot::OnClaimAchievementCompleted(const PrClaimAchievement& claimed) {
  const Achievement* row = Achievement::Table().TryGet(_achievementId);
  const int nextId = row ? row->NextAchievementId : 0;
  FlyRewardsToStatBar(claimed.Rewards, false, [this](const Goods& gain) { return OriginOf(gain.Type); });
  FlyRewardsToStatBar(claimed.GrindedRewards, true, [this](const Goods&) { return OriginOf(GoodsType::Dust); });
  if (nextId > 0) _achievementId = nextId;
  UpdateAsync();
  if (G::MainContext().LevelUp) UiDialogHelper::ShowMainSceneDialogs();
}

Vec3 AchievementSlot::OriginOf(GoodsType shown) const {
  // If the first reward is gold and the second an icon already owned, the record is Gold and Dust:
  // a gain of dust starts at the second picture, and a gain of gems, found in neither, at the row
  // itself.
  for (int index = 0; index < 2; ++index) {
    if (_shownTypes[index] == shown) {
      return (index == 0 ? Accessor.Reward1st_Icon : Accessor.Reward2nd_Icon)->GetNode().Position();
    }
  }
  return GetNode().Position();
}

Task AchievementDialog::ProcessPrepareShow(std::any) {
  const std::vector<int> ids = SortedAchievementIds();
  // The rows are made once, and again only for achievements that came since.
  while (_slotInstances.size() < ids.size()) {
    auto& slot =
        G::Templates().Instantiate<AchievementSlot>("UiTemplateMainScene/AchievementSlot", AchievementSlots.Get());
    _slotInstances.emplace_back(&slot);
  }

  Empty->SetActive(ids.empty());
  AsyncGroupHandle pictures;
  for (size_t i = 0; i < _slotInstances.size(); ++i) {
    AchievementSlot& slot = *_slotInstances[i];
    // Rows beyond the number of ids are hidden rather than destroyed, so a later opening can use
    // them again.
    slot.SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    pictures.Add(slot.SetAsync(ids[i]));
    // Going through the ids in order keeps the claimed rows in order among themselves: of 1, 2 and
    // 3 with 1 and 2 claimed, the column reads 3, 1, 2. Only the place in the column changes, not
    // the place in _slotInstances.
    if (StateOf(ids[i]) == AchievementStateType::Claimed) slot.GetNode().SetAsLastSibling();
  }
  co_await pictures;
}

void AchievementDialog::OnFrame() {
  // Holds the list at its top on each frame until the opening animation is over; from then on the
  // player's scrolling is left alone.
  if (!IsShowAnimationFinished()) ScrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace velmor
