/*
 * Runs the dialog of one chest slot, from the choice of layout to the request that unlocks or
 * opens the chest. ProcessPrepareShow copies the argument, picks a layout and sets the buttons by
 * it. While this chest counts down, OnFrame refreshes the time and the price, and closes the
 * dialog at zero. The click handlers check the layout or the player's state first; unlocking keeps
 * the dialog open until the request succeeds, while opening for gems hides it at once.
 */
#include "screens/chests/chest_open_dialog.h"

#include <limits>

#include "core/locale/nls.h"
#include "data/rows/chest.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "engine/scene/templates/theme.h"
#include "model/player_state.h"
#include "model/rules/progress.h"
#include "net/requests/families/chest_task_processor.h"
#include "resources/constants.h"
#include "screens/chests/advertisement.h"
#include "screens/chests/chest_contents.h"
#include "screens/chests/open_chest_dialog.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"
#include "ui/display/time_texts.h"

namespace velmor {
namespace {

void SetUnlockTime(Label& timerText, int seconds) {
  timerText.Text = TimeExtension::SimpleTimeString(TimeSpan::FromSeconds(seconds));
}

bool CanPaySkipPrice(const UserChest& chest) { return G::Uc().User->GetGem() >= chest.SkipPrice(); }

Task OpenImmediately(int slotId) {
  if (const auto result = co_await ChestTaskProcessor::ProcessSkipChestOpenProgress(slotId)) {
    OpenChestDialog::Present(*result);
  }
}

}  // namespace

Task ChestOpenDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  _chest = argument.Chest;
  _slotId = argument.SlotId;
  _isTutorialForcedRewardChest = argument.IsTutorialForcedRewardChest;
  // The largest double makes the first frame count as a step down, so the time is written at once.
  _remainTotalSeconds = std::numeric_limits<double>::max();
  // Reads _chest and _slotId, set above, and must itself come before SetButtons, which goes by the
  // layout.
  _currentLayoutType = ChooseLayout();

  const Chest& row = Chest::Table()[_chest.ChestId];
  Accessor.Title->Text = row.Name;
  Accessor.Chest_TierName->Text = TierName(row.Tier);
  Accessor.Summary->Show(row, ChestContents::Wording::Slot);
  SetButtons(row);
  co_await LoadSpriteAsync(*Accessor.Chest_Illust, ResourceCategoryType::IllustChest,
                           Format("Chest_Rarity_{0:00}", static_cast<int>(row.Rarity)));
}

void ChestOpenDialog::OnFrame() {
  if (_currentLayoutType != LayoutType::InProgress) return;
  const TimeSpan remaining = _chest.OpenableTime - Clock::ServiceNow();
  // With 50 seconds on show, a clock correction that gives 52 is ignored until the remainder drops
  // below 50 again.
  if (remaining.TotalSeconds() >= _remainTotalSeconds) return;
  _remainTotalSeconds = remaining.TotalSeconds();
  UpdateInProgress(remaining);
}

ChestOpenDialog::LayoutType ChestOpenDialog::ChooseLayout() const {
  // Looks at the player's current chests, not at the copy in _chest, so a countdown started in any
  // slot is noticed.
  for (const auto& [slotId, chest] : G::Uc().Chests) {
    if (chest.IsInProgress()) return slotId == _slotId ? LayoutType::InProgress : LayoutType::OtherChestInProgress;
  }
  // A countdown that ended between the tap and now must not be offered again; the first frame closes the dialog.
  if (!_chest.IsLocked()) return LayoutType::InProgress;
  return _chest.HasAd == 1 ? LayoutType::HasAd : LayoutType::HasNotAd;
}

void ChestOpenDialog::SetButtons(const Chest& row) {
  using enum LayoutType;
  // Shown in both unlock layouts; the advertisement button joins it only in HasAd.
  Accessor.UnlockButton->SetActive(OffersUnlock());
  Accessor.AdUnlockButton->SetActive(_currentLayoutType == HasAd);
  Accessor.InProgress->SetActive(_currentLayoutType == InProgress);
  Accessor.OtherChestInProgress->SetActive(_currentLayoutType == OtherChestInProgress);
  SetUnlockTime(*Accessor.UnlockButton_Time_Text, row.UnlockTime);
  Accessor.AdUnlockButton_Caption->Text = WatchAdText();
  SetUnlockTime(*Accessor.AdUnlockButton_Time_Text, row.AdUnlockTime);
  ShowSkipPrice(*Accessor.InProgress_OpenButton_Price_Text);
  ShowSkipPrice(*Accessor.OtherChestInProgress_OpenButton_Price_Text);
}

void ChestOpenDialog::ShowSkipPrice(Label& text) const {
  text.Text = std::to_string(_chest.SkipPrice());
  text.Color = G::Theme().GetColor(CanPaySkipPrice(_chest) ? "skipPrice" : "priceTooHigh");
}

void ChestOpenDialog::UpdateInProgress(TimeSpan remaining) {
  // Written anew with each step, so that price and colour follow SkipPrice and the player's gems.
  ShowSkipPrice(*Accessor.InProgress_OpenButton_Price_Text);
  Accessor.InProgress_RemainTime_Text->Text =
      TimeExtension::ToElectronicClockTimeString(std::max(remaining, TimeSpan{}));
  if (remaining > TimeSpan{}) return;
  // Leaving InProgress stops OnFrame from coming here again and calling Hide a second time.
  _currentLayoutType = LayoutType::Openable;
  Hide();
}

bool ChestOpenDialog::OffersUnlock() const {
  return _currentLayoutType == LayoutType::HasAd || _currentLayoutType == LayoutType::HasNotAd;
}

void ChestOpenDialog::OnUnlockButtonClick() {
  // A second tap while a request is under way is dropped, so the chest is not unlocked twice.
  if (!OffersUnlock() || _unlocking.IsRunning()) return;
  G::Audio().Play(Constant::Sound::Purchase);
  _unlocking = StartTask(ProcessHideWhenUnlocked(_isTutorialForcedRewardChest
                                                     ? ChestTaskProcessor::ProcessUnlockTutorialChest(_slotId)
                                                     : ChestTaskProcessor::ProcessUnlockChest(_slotId, false)));
}

void ChestOpenDialog::OnAdUnlockButtonClick() {
  // The availability check stands last because it opens a message box, which should not appear for
  // a tap that is ignored anyway.
  if (_currentLayoutType != LayoutType::HasAd || _unlocking.IsRunning() || !CheckAdvertisementAvailable()) return;
  G::Audio().Play(Constant::Sound::Purchase);
  ShowAdvertisement(WeakCallback(this, &ChestOpenDialog::OnAdFinished));
}

void ChestOpenDialog::OnAdFinished(bool isSucceeded) {
  // ShowAdvertisement has told the player about the skip already, and the dialog stays open for
  // another choice.
  if (!isSucceeded) return;
  _unlocking = StartTask(ProcessHideWhenUnlocked(ChestTaskProcessor::ProcessUnlockChest(_slotId, true)));
}

void ChestOpenDialog::OnImmediatelyOpenButtonClick() {
  if (!UserExtensions::IsTutorialCompleted(G::Uc(), UserTutorial::OpenSecondTutorialChest)) {
    return G::UiManager().ShowSimpleMessageBox(Nls::Str("튜토리얼에서는 사용할 수 없는 기능입니다."));
  }
  // Both refusals come before the sound and the request, and leave the dialog open.
  if (!CanPaySkipPrice(_chest)) return UiDialogHelper::ShowGoToGemShopMessageBox();
  G::Audio().Play(Constant::Sound::Purchase);
  // Started among the application's tasks and not in _unlocking, since this dialog hides right
  // away and the result is presented by another one.
  G::AppTasks().Start(OpenImmediately(_slotId));
  Hide();
}

Task ChestOpenDialog::ProcessHideWhenUnlocked(Operation<> unlock) {
  // When the request fails the dialog stays, and the player can try again.
  if (co_await unlock) Hide();
}

}  // namespace velmor
