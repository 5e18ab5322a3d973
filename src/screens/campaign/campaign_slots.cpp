/*
 * Fills a group's card and a stage's row from the data tables and the player's progress, and
 * starts a battle when an open stage is tapped. Whether a slot is locked is worked out anew from
 * the id it holds, so `Set` stores the ids before it asks. A tap first notes where to return to,
 * then enters the battle directly when offline or asks for a match in a task.
 */
#include "screens/campaign/campaign_slots.h"

#include <algorithm>

#include "battle_ui/flow/battle_entry.h"
#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/rows/campaign.h"
#include "data/rows/chest.h"
#include "model/player_state.h"
#include "model/rules/progress.h"
#include "net/offline/offline_helper.h"
#include "net/room/room_task_processor.h"
#include "net/session/session.h"
#include "ui/badges/badge_context.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

// Takes a lone id so that `count_if` can use it as its predicate.
bool IsCleared(int campaignId) { return UserExtensions::IsCampaignCleared(G::Uc(), campaignId); }

}  // namespace

void CampaignGroupSlot::OnCreate() {
  // The badge can change while the card stays on the screen, so it is refreshed by this signal as
  // well as by `Set`.
  G::BadgeContext().OnRefreshBadgeOnCampaignCountUis.Add(this, &CampaignGroupSlot::RefreshBadge);
}

void CampaignGroupSlot::Set(const CampaignGroup& group) {
  // `RefreshBadge` and `IsLocked` below both read this id.
  CampaignGroupId = group.Id;
  LoadSpriteAsync(*Illust, ResourceCategoryType::IllustCampaignGroup, std::to_string(group.Id));
  Name->Text = group.Name;
  // With 3 of 10 stages cleared, the text starts with `3 / 10`.
  State->Text = Format("{0} / {1}  {2}", std::ranges::count_if(group.CampaignIds, IsCleared), group.CampaignIds.size(),
                       Nls::Str("클리어"));
  RefreshBadge();

  const bool isLocked = IsLocked();
  Frame->SetActive(!isLocked);
  LockFrame->SetActive(isLocked);
  Lock->SetActive(isLocked);
  // An open card answers a tap by moving, which a press animation would fight with.
  GetNode().Require<CustomButton>().InteractableAnimation = isLocked;
  // The required tier is written for a locked card only.
  if (!isLocked) return;
  LoadTierIconAsync(*RequiredTierLevelIcon, group.RequiredTierLevel);
  RequiredTierLevel->Text = TierName(group.RequiredTierLevel);
}

void CampaignGroupSlot::SetComingSoon() {
  Frame->SetActive(false);
  LockFrame->SetActive(true);
  LockFrame->SetAsFirstSibling();
  Lock->SetActive(false);
  // This card has no group id and so no row to open; switching the button off keeps taps away from
  // it.
  GetNode().Require<CustomButton>().Interactable = false;
  LoadSpriteAsync(*Illust, ResourceCategoryType::IllustCampaignGroup, "Default");
  Name->Text = Nls::Str("Coming Soon");
  State->Text.clear();
}

bool CampaignGroupSlot::IsLocked() const {
  // Reaching the required tier is enough: with 5 required, 4 is locked and 5 is open.
  return G::Uc().User->HighestTierLevel < CampaignGroup::Table()[CampaignGroupId].RequiredTierLevel;
}

void CampaignGroupSlot::RefreshBadge() {
  Badge->ShowCounts(0, G::BadgeContext().GetUnlockedCampaignCountGroupByCampaignGroup(CampaignGroupId));
}

void CampaignSlot::Set(int campaignGroupId, int campaignId) {
  // The ids come first because `IsLocked` looks the stage up by `CampaignId`.
  CampaignGroupId = campaignGroupId;
  CampaignId = campaignId;
  const Campaign& stage = Campaign::Table()[campaignId];
  const bool isLocked = IsLocked();
  // A locked stage never counts as cleared here, so it gets the disabled frame and still shows its
  // reward.
  const bool isCleared = !isLocked && IsCleared(campaignId);

  Name->Text = stage.Name;
  Desc->Text = stage.Description;
  LoadSpriteAsync(*Icon, ResourceCategoryType::IconPlayer, std::to_string(stage.PlayerIconId));
  Icon->Grayscale = isLocked;
  Lock->SetActive(isLocked);
  LockDesc->Text = Nls::Format("LV.{0}", stage.RequiredUserLevel);
  LoadSprite(*Background, ResourceCategoryType::UiCommon,
             isLocked    ? "List_Slot_Frame_Disable"
             : isCleared ? "List_Slot_Frame_01"
                         : "List_Slot_Frame_03");
  Reward->SetActive(!isCleared);
  const int rarity = static_cast<int>(Chest::Table()[stage.RewardChestId].Rarity);
  LoadSpriteAsync(*Reward, ResourceCategoryType::IllustChest, Format("Chest_Rarity_{0:00}", rarity));
}

bool CampaignSlot::IsLocked() const { return G::Uc().User->Level < Campaign::Table()[CampaignId].RequiredUserLevel; }

void CampaignSlot::OnSlotClick() {
  if (IsLocked()) return G::UiManager().ShowSimpleMessageBox(Nls::Str("레벨이 충분하지 않습니다."));

  // Both are set before the branch, so the campaign page can open on this group again after either
  // kind of battle.
  G::MainContext().ReturnMode = MainContext::ReturnModeType::Campaign;
  G::MainContext().CurrentCampaignGroupId = CampaignGroupId;
  if (G::OfflineMode()) {
    OfflineHelper::PrepareCampaign(CampaignId, Campaign::Table()[CampaignId].MapTemplateName, GameModeType::Campaign);
    EnterBattle();
  } else {
    StartTask(ProcessRequestBattle());
  }
}

Task CampaignSlot::ProcessRequestBattle() {
  // The hold lasts as long as this task. A failed request returns at the next line, which releases
  // the hold and gives the player the page back.
  const CurtainHold curtain = G::UiManager().HoldCurtain();
  if (!co_await RoomTaskProcessor::ProcessRequestMatch(GameModeType::Campaign, CampaignId)) co_return;
  // The room's preparation follows and the scene changes, which ends this task and so lifts the curtain.
  co_await WaitUntil{[] { return false; }};
}

}  // namespace velmor
