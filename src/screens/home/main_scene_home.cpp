#include "screens/home/main_scene_home.h"

#include "data/rules/game_rule.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "model/rules/progress.h"
#include "net/requests/families/basic_task_processor.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/session/main_context.h"
#include "net/session/session.h"
#include "platform/store/in_app_purchase_manager.h"
#include "resources/resource_manager.h"
#include "screens/home/battle_starter.h"
#include "screens/home/chest_slots.h"
#include "screens/home/home_menu.h"
#include "screens/home/home_panels.h"
#include "screens/main/main_scene.h"
#include "screens/main/summoner_model_manager.h"
#include "screens/main/training.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/dialog_events.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

constexpr float kDonationDelaySeconds = 1;

// Between the lessons of a player who still has tutorial battles to win.
bool IsBetweenLessons() { return !HasFinishedTraining() && !TutorialHelper::IsDoingPreGametutorial(); }

bool IsDialogOpen() { return G::UiManager().GetLastModalHandle().has_value(); }

bool CanStart(UserTutorial lesson) {
  switch (lesson) {
    case UserTutorial::GuideForGainUltimateSpell:
      return UserExtensions::IsTutorialCompleted(G::Uc(), UserTutorial::InGameTutorialStage2);
    case UserTutorial::UnlockSecondTutorialChest:
      return HasTutorialChest(&UserChest::IsLocked);
    case UserTutorial::OpenSecondTutorialChest:
      return HasTutorialChest(&UserChest::IsOpenable);
    case UserTutorial::ChangeUserName:
      return HasFinishedTraining();
    default:
      return false;
  }
}

}  // namespace

void MainScene_Home::OnPageLoad() {
  if (G::OfflineMode()) G::BadgeContext().UpdateInfoOnLogin();
  GuildTaskProcessor::ProcessGainDonationCard(kDonationDelaySeconds);
  BuildChestSlots();
}

void MainScene_Home::OnEnable() {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<UserDataChangeEvent>(this, &MainScene_Home::RefreshPanels);
  events.RegisterListener<UserQuestChangeEvent>(this, [this] { Accessor.QuestBanner->Refresh(); });
  events.RegisterListener<TutorialCheckExistStartableEvent>(this, &MainScene_Home::GuidePlayer);
  // The finger on the battle button would point through the dialog at what it covers; a lesson keeps its own.
  events.RegisterListener<DialogShown>(this, [] {
    if (!TutorialHelper::IsDoingPreGametutorial()) TutorialHelper::HideFingerTapGesture();
  });
  events.RegisterListener<DialogHidden>(this, [this] {
    if (IsBetweenLessons()) GuidePlayer();
  });
  OfferToTutorial(*this, TutorialControl::TutorialChest, [this] { return FindTutorialChestSlot(); });
}

void MainScene_Home::OnDisable() {
  G::EventSystem().UnregisterListenerAll(this);
  TutorialHelper::HideFingerTapGesture();
}

void MainScene_Home::OnPageShow(const std::any& parameter) {
  PageItem::OnPageShow(parameter);
  // On the way back from a battle that another page started, this page only passes by.
  if (HasFlag(G::MainContext().ReturnMode, MainContext::ReturnModeType::Home)) {
    G::SummonerModelManager().LoadOneSideSummonerModelAsync(G::Uc().User->MainSummonerId, false);
  }
  RefreshPanels();
  Accessor.QuestBanner->Refresh();
  Accessor.Notification->Refresh();
  GuidePlayer();
  if (HasFinishedTraining()) G::InAppPurchaseManager().TryResumeUnfinishedPurchases();
  G::SummonerModelManager().ShiftAndShow(false);
}

void MainScene_Home::OnPageHide(bool onDestroy) {
  PageItem::OnPageHide(onDestroy);
  if (!onDestroy) G::SummonerModelManager().Hide();
}

void MainScene_Home::BuildChestSlots() {
  const auto make = [this](const std::string& name) {
    return G::ResourceManager().Instantiate(ResourceCategoryType::UiTemplateMainScene, name, Accessor.ChestSlots.Get());
  };
  for (const char* name : {"FreeChestSlot", "HonorChestSlot"}) {
    if (Node* slot = make(name)) slot->SetActive(HasFinishedTraining());
  }
  for (int slotId = 1; slotId <= GameRule::Data().NormalChestSlotCount; ++slotId) {
    if (Node* slot = make("NormalChestSlot")) slot->Require<NormalChestSlot>().SlotId = slotId;
  }
}

// The slot of the player's first lesson chest that is not counting down, in the order in which the chests came.
Node* MainScene_Home::FindTutorialChestSlot() const {
  for (const auto& [slotId, chest] : G::Uc().Chests) {
    if (chest.IsInProgress() || !IsTutorialChest(chest)) continue;
    for (const NormalChestSlot* slot : Accessor.ChestSlots->GetComponentsInChildren<NormalChestSlot>()) {
      if (slot->SlotId == slotId) return &slot->GetNode();
    }
    return nullptr;
  }
  return nullptr;
}

void MainScene_Home::RefreshPanels() {
  Accessor.Training->Refresh();
  Accessor.Battle->Refresh();
  Accessor.Menu->UpdateMenu();
  Accessor.Menu->RefreshBadge();
}

void MainScene_Home::GuidePlayer() {
  TryStartPreGameTutorial();
  TryShowFingerTapGestureGuideOnBattleStartButton();
}

void MainScene_Home::TryStartPreGameTutorial() {
  if (BattleStarter->IsStarting() || IsDialogOpen()) return;
  const UserTutorial lesson = TutorialSequenceManager::GetOpenedPreGameTutorial(G::Uc().User->Tutorial);
  if (lesson == UserTutorial::None) return MainScene::ShowImportantNotice();
  if (!CanStart(lesson)) return;
  // Nothing that the player does in this lesson reaches the server, so it counts as done from its start.
  if (lesson == UserTutorial::GuideForGainUltimateSpell) BasicTaskProcessor::ProcessCompleteTutorial(lesson);
  G::EventSystem().Trigger(TutorialStartEvent{lesson});
}

void MainScene_Home::TryShowFingerTapGestureGuideOnBattleStartButton() {
  if (TutorialHelper::IsDoingPreGametutorial()) return;
  // No finger once the training is done, while a dialog covers the button, or when no page shows it.
  if (HasFinishedTraining() || IsDialogOpen() || !PointAtTheBattleButton(*TutorialHelper::Guide()))
    TutorialHelper::HideFingerTapGesture();
}

bool PointAtTheBattleButton(MenuGuide& guide) {
  const Node* button = FindTutorialControl(TutorialControl::BattleStartMenu);
  if (button) guide.ShowFingerTapGesture(*button, MenuGuide::kBesideTheBattleCaption);
  return button != nullptr;
}

}  // namespace velmor
