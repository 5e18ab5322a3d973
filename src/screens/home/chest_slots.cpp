/*
 * Draws the chest slots of the home page and answers taps on them. On every frame a slot works out
 * its layout or its count from the player's model and the service clock, and calls Show only when
 * that differs from what it drew last; countdowns are rewritten every frame. The tap hand is
 * settled after the frame, because the guide's finger goes first. A tap that opens a chest goes
 * through ChestSlot::Open, which runs one request at a time per slot and passes the result to
 * OpenChestDialog.
 */
#include "screens/home/chest_slots.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/rows/chest.h"
#include "data/rows/levels.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/controls/slider.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "model/rules/chests.h"
#include "net/requests/families/chest_task_processor.h"
#include "net/requests/families/dev_task_processor.h"
#include "net/session/session.h"
#include "screens/chests/open_chest_dialog.h"
#include "ui/dialogs/arguments/chest.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/display/time_texts.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

// Taking the operation by value keeps it in the coroutine's frame while the request runs. An empty
// result ends the task without a dialog.
Task PresentWhenOpened(Operation<ChestOpenResult> opening) {
  if (const auto result = co_await opening) {
    OpenChestDialog::Present(*result);
  }
}

DateTime SpecialChestTime(ChestType type, int seconds) {
  return G::Uc().SpecialChestOpenTimes[type].AddSeconds(seconds);
}

bool HasEnoughHonor() { return G::Uc().User->HonorChestPoint >= GameRule::Data().HonorChestPointEach; }

}  // namespace

bool IsTutorialChest(const UserChest& chest) {
  return Chest::Table()[chest.ChestId].Type == ChestType::TutorialForcedReward;
}

bool HasTutorialChest(bool (UserChest::*isInState)() const) {
  for (const auto& [slotId, chest] : G::Uc().Chests) {
    if ((chest.*isInState)() && IsTutorialChest(chest)) return true;
  }
  return false;
}

void ChestSlot::OnStart() {
  GainButton->SetActive(G::OfflineMode() || G::Uc().User->Permission >= UserPermission::Developer);
}

// Sets the tap hand and the glow from IsOpenable, so a caller that wants the hand in another
// layout has to call ShowTap afterwards.
void ChestSlot::Show(const Look& look) {
  LoadSprite(*Frame, ResourceCategoryType::UiMainSceneCommon, look.Frame);
  Icon->SetActive(!look.Icon.empty());
  if (!look.Icon.empty()) LoadSprite(*Icon, ResourceCategoryType::IconChest, look.Icon);
  Text->Text = look.Text;
  ShowTap(look.IsOpenable);
  Glow->SetActive(look.IsOpenable);
  RemainTimeText->SetActive(look.HasTime);
}

void ChestSlot::OnAfterFrame() {
  // One hand at a time: while the guide's finger points anywhere, this one would only tell the player otherwise.
  const MenuGuide* guide = TutorialHelper::Guide();
  const bool isGuiding = guide && guide->IsFingerTapGestureActive();
  Tap->SetActive(_isTapWanted && !isGuiding);
}

void ChestSlot::ShowTimeUntil(DateTime time) {
  RemainTimeText->Text = TimeExtension::ChestSlotTimeString(time - Clock::ServiceNow());
}

// `request` makes the operation rather than being one: while an opening is running it isn't
// called, so a second tap sends nothing. It is called before Open returns, which is why callers
// may capture locals by reference.
void ChestSlot::Open(const std::function<Operation<ChestOpenResult>()>& request) {
  if (!_opening.IsRunning()) _opening = G::AppTasks().Start(PresentWhenOpened(request()));
}

const UserChest* NormalChestSlot::Chest() const { return G::Uc().Chests.TryGetValue(SlotId); }

// The slot's own chest decides first; only a locked one depends on the others. The loop needn't
// leave out this slot, whose chest is known by then not to be in progress.
NormalChestSlot::Layout NormalChestSlot::CurrentLayout() const {
  const UserChest* chest = Chest();
  if (!chest) return Layout::Empty;
  if (chest->IsInProgress()) return Layout::InProgress;
  if (!chest->IsLocked()) return Layout::Openable;
  for (const auto& [slotId, other] : G::Uc().Chests) {
    if (other.IsInProgress()) return Layout::OtherChestInProgress;
  }
  return Layout::Locked;
}

void NormalChestSlot::OnFrame() {
  const Layout layout = CurrentLayout();
  const int chestId = Chest() ? Chest()->ChestId : 0;
  // The exchange has to stand on the left of ||, where it always runs, because UpdateLayout reads
  // _shownChestId. Comparing the id as well catches a locked chest replaced by another locked one,
  // where the layout alone would not change.
  if (std::exchange(_shownChestId, chestId) != chestId || layout != _currentLayout) UpdateLayout(layout);
  if (layout != Layout::InProgress) return;
  OpenPrice_Text->Text = std::to_string(Chest()->SkipPrice());
  ShowTimeUntil(Chest()->OpenableTime);
}

void NormalChestSlot::UpdateLayout(Layout layout) {
  _currentLayout = layout;
  OpenPrice->SetActive(layout == Layout::InProgress);
  // Leaves before the table lookup, as an empty slot has 0 for its chest id.
  if (layout == Layout::Empty) return Show({.Frame = "ChestSlot_Frame_Disable"});

  const auto& row = Chest::Table()[_shownChestId];
  const int rarity = static_cast<int>(row.Rarity);
  const std::string icon = Format("Chest_Rarity_{0:00}", rarity);
  if (layout == Layout::Openable) {
    Show({.Frame = "ChestSlot_Frame_Openable", .Icon = icon, .Text = Nls::Str("OPEN"), .IsOpenable = true});
    // A countdown can run out without the player doing anything, so this is where the scene learns
    // that a lesson waiting for an openable chest may start.
    return G::EventSystem().Trigger(TutorialCheckExistStartableEvent{});
  }
  const TierLevel* tier = layout == Layout::InProgress ? nullptr : TierLevel::FindTierLevel(row.Tier);
  Show({.Frame = Format("ChestSlot_Frame_{0:00}", rarity),
        .Icon = icon,
        .Text = tier ? tier->Name : "",
        .HasTime = true});
  // Has to follow Show, which has just turned the hand off. Locked, unlike OtherChestInProgress,
  // means that no chest is counting down.
  ShowTap(layout == Layout::Locked);
  RemainTimeText->Text = TimeExtension::SimpleTimeString(TimeSpan::FromSeconds(row.UnlockTime));
}

void NormalChestSlot::OnChestButtonClicked() {
  const UserChest* chest = Chest();
  if (!chest) return;
  const bool isTutorial = IsTutorialChest(*chest) && !chest->IsInProgress();
  if (isTutorial) TutorialHelper::HideFingerTapGesture();
  if (chest->IsOpenable()) {
    Open([&] {
      return isTutorial ? ChestTaskProcessor::ProcessOpenTutorialChest(SlotId)
                        : ChestTaskProcessor::ProcessOpenChest(SlotId);
    });
  } else {
    G::UiManager().ShowModal("ChestOpenDialog", ChestOpenDialogArgument{*chest, SlotId, isTutorial}, "SFX_PopupAppear");
  }
}

void NormalChestSlot::OnGainButtonClicked() {
  if (!Chest()) DevTaskProcessor::ProcessDevGainChest(SlotId);
}

void FreeChestSlot::OnFrame() {
  const int count = UserExtensions::GetFreeChestCount(G::Uc());
  // The previous count starts at -1, so the first frame draws the slot even when there are 0 free
  // chests.
  if (std::exchange(_prevFreeChestCount, count) != count) {
    Show({.Frame = count > 0 ? "ChestSlot_Frame_Free_Openable" : "ChestSlot_Frame_Free_Disable",
          .Icon = Format("Chest_Free_{0:00}", count),
          .Text = count > 0 ? Nls::Str("OPEN") : Nls::Str("FREE"),
          .IsOpenable = count > 0,
          .HasTime = count == 0});
  }
  if (count == 0) ShowTimeUntil(SpecialChestTime(ChestType::Free, GameRule::Data().FreeChestOpenableTimeSecond));
}

void FreeChestSlot::OnChestButtonClicked() {
  if (UserExtensions::GetFreeChestCount(G::Uc()) > 0) return Open(ChestTaskProcessor::ProcessOpenFreeChest);
  G::UiManager().ShowSimpleMessageBox(Nls::Str("4시간마다 무료 상자를 획득할 수 있습니다."));
}

void FreeChestSlot::OnGainButtonClicked() {
  if (UserExtensions::GetFreeChestCount(G::Uc()) < GameRule::Data().FreeChestCountMax) {
    DevTaskProcessor::ProcessDevGainFreeChestCount();
  }
}

void HonorChestSlot::OnFrame() {
  const GameRule& rule = GameRule::Data();
  const DateTime restEnd = SpecialChestTime(ChestType::Honor, rule.HonorChestStackableTimeSecond);
  // The rest comes before the points: a player with enough points still sees Waiting until
  // restEnd, and Openable from that very moment.
  const Layout layout = Clock::ServiceNow() < restEnd ? Layout::Waiting
                        : HasEnoughHonor()            ? Layout::Openable
                                                      : Layout::Stackable;
  if (layout != _currentLayout) UpdateLayout(layout);

  if (layout == Layout::Waiting) ShowTimeUntil(restEnd);
  if (layout != Layout::Stackable) return;
  const int points = G::Uc().User->HonorChestPoint;
  Progress_CountText->Text = Format("{0:00}", points);
  Progress_CountMaxText->Text = Format("/{0:00}", rule.HonorChestPointEach);
  // Points are below HonorChestPointEach in this layout, so the bar stays short of full: 5 of 20
  // gives 0.25. Without the cast, integer division would give 0.
  Progress->SetValue(static_cast<float>(points) / rule.HonorChestPointEach);
}

void HonorChestSlot::UpdateLayout(Layout layout) {
  _currentLayout = layout;
  const bool isOpenable = layout == Layout::Openable;
  GainButton->SetActive(G::OfflineMode() || G::Uc().User->Permission != UserPermission::Normal);
  Progress->SetActive(layout == Layout::Stackable);
  Show({.Frame = isOpenable ? "ChestSlot_Frame_Honour_Openable" : "ChestSlot_Frame_Honour_Disable",
        .Icon = layout == Layout::Waiting ? "Chest_Honer_00" : "Chest_Honer_01",
        .Text = isOpenable ? Nls::Str("OPEN") : Nls::Str("HONOR"),
        .IsOpenable = isOpenable,
        .HasTime = layout == Layout::Waiting});
}

void HonorChestSlot::OnChestButtonClicked() {
  if (HasEnoughHonor()) return Open(ChestTaskProcessor::ProcessOpenHonerChest);
  G::UiManager().ShowSimpleMessageBox(Nls::Str("전투에 참여하여 명예 상자 포인트를 획득할 수 있습니다."));
}

void HonorChestSlot::OnGainButtonClicked() {
  const GameRule& rule = GameRule::Data();
  // The limit is in points, not chests: with 20 points a chest and at most 3 chests, 59 still
  // passes and 60 doesn't.
  if (G::Uc().User->HonorChestPoint < rule.HonorChestPointEach * rule.HonorChestCountMax) {
    DevTaskProcessor::ProcessDevGainHonorChestPoint();
  }
}

}  // namespace velmor
