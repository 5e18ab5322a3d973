/*
 * Feeds the page navigator at start-up, routes to the page that the return mode names, then shows
 * waiting dialogs and checks for a patch. While the scene is enabled it listens for prepared
 * battles, patches and personal match invitations; these listeners are registered under the scene
 * and dropped together in OnDisable. The routing reads `G::MainContext()`, and a prepared battle
 * is handed on through `G::GameContext()`. The two accessors at the end find the active scene
 * again for code outside it.
 */
#include "screens/main/main_scene.h"

#include "app/application_component.h"
#include "app/login/battle_hooks.h"
#include "app/login/game_service_move.h"
#include "app/login/push_events.h"
#include "battle_ui/flow/battle_entry.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/offline/offline_helper.h"
#include "net/requests/families/social_task_processor.h"
#include "net/requests/request_channel.h"
#include "net/room/battle_room.h"
#include "net/room/room_events.h"
#include "net/session/session.h"
#include "platform/store/in_app_purchase_manager.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/constants.h"
#include "screens/deck/main_scene_deck.h"
#include "screens/main/summoner_model_manager.h"
#include "screens/main/top_bar.h"
#include "screens/progress/important_notice_dialog.h"
#include "screens/social/main_scene_social.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"
#include "ui/navigation/page_navigator.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {
namespace {

using ReturnMode = MainContext::ReturnModeType;

// Home is visited before the page that the flags name. Campaign wins over Social, and Social over
// Deck, while BattleLog is tested on its own: Campaign with BattleLog goes Home, Campaign, and
// then opens the popup.
void RouteNavigatorPage() {
  PageNavigator& navigator = *G::ActivePageNavigator();
  const ReturnMode mode = G::MainContext().ReturnMode;
  navigator.GoTo("Home");
  if (HasFlag(mode, ReturnMode::Campaign)) {
    navigator.GoTo("Campaign");
  } else if (HasFlag(mode, ReturnMode::Social)) {
    navigator.GoTo("Social", MainScene_Social::Argument{.PageIndex = 0});
  } else if (HasFlag(mode, ReturnMode::Deck)) {
    navigator.GoTo("Deck", MainScene_Deck::Argument{.PageIndex = 0});
  }
  if (HasFlag(mode, ReturnMode::BattleLog)) G::UiManager().ShowPopup("BattleLogDialog");
  // The mode is used once; without this reset the next start of the scene would route to the same
  // page again.
  G::MainContext().ReturnMode = ReturnMode::Home;
}

// The login scene downloads the patch.
void RestartIfPatched() {
  if (!G::AssetBundleManager().CheckPatchRequired()) return;
  // The result is not read, so the restart follows however the box is closed.
  G::UiManager()
      .ShowMessageBox(MessageCaption::Notice,
                      Nls::Str("새로운 패치 버전이 업데이트 되었습니다.\n패치를 위해 게임을 다시 시작합니다."),
                      QuestionType::Ok)
      .Hidden([](const UiDialogHandle&) { LogOutAndRestart(); });
}

// Takes the invitation by value, because the coroutine outlives the event callback that starts it
// and a reference would dangle after the first wait. A sender without a digest is shown by number,
// so uid 42 reads "42".
Task ProcessShowPersonalMatchRequest(PersonalMatchReceivedEvent invitation) {
  co_await G::UserDigestCache().Ensure(invitation.SenderUid);
  const auto sender = G::UserDigestCache().Get(invitation.SenderUid);
  const std::string name = sender ? sender->Name.value_or("") : std::to_string(invitation.SenderUid);
  const UiDialogHandle box = G::UiManager().ShowMessageBox(
      MessageCaption::Notice, Nls::Format("{0}님께서 친선전을 신청 하셨습니다.", name), QuestionType::YesNo);
  // Whatever the player is in the middle of stays on top.
  if (UiDialog* dialog = box.Dialog()) dialog->GetNode().SetAsFirstSibling();

  if (co_await box.WaitForResult<QuestionResult>() == QuestionResult::Yes) {
    co_await LoginTaskProcessor::ProcessJoinRoomInOtherGameService(invitation.ServiceId, invitation.RoomToken, false);
  } else {
    SocialTaskProcessor::ProcessRefusePersonalMatch(invitation.SenderUid, invitation.RoomToken);
  }
}

// In another scene the cast gives null, and going through `Ref` instead of the raw pointer lets
// the accessors throw there.
MainScene& ActiveMainScene() { return *Ref<MainScene>(dynamic_cast<MainScene*>(G::ActiveSceneObject())); }

}  // namespace

void MainScene::OnEscapeButtonClick() {
  // The order matters: a dialog is offered the key only when the channel is idle and no pre-game
  // tutorial runs, and a true answer means the key is used up.
  if (G::IsChannelBusy() || TutorialHelper::IsDoingPreGametutorial() || G::UiManager().SendEscapeToTopDialog()) return;
  PageNavigator* navigator = G::ActivePageNavigator();
  if (!navigator || navigator->CurrentPageName() == "Home") {
    ShowQuitDialog();
  } else {
    navigator->GoBack();
  }
}

void MainScene::ShowImportantNotice() {
  const UserTutorial progress = G::Uc().User->Tutorial;
  const bool isDue = TutorialSequenceManager::GetOpenedPreGameTutorial(progress) != UserTutorial::None ||
                     TutorialSequenceManager::IsAllInGameTutorialCompeted(progress);
  if (isDue && !ImportantNoticeDialog::DoNotShowNotice()) {
    G::UiManager().ShowModal("ImportantNoticeDialog", {}, Constant::Sound::PopupNormal);
  }
}

void MainScene::OnCreate() {
  SceneObject::OnCreate();
  G::MainContext().Guide = Guide;
  // Having no connection object is what makes the session offline, and this has to be settled
  // before the offline data is considered below.
  G::Session().OfflineMode = G::Comm() == nullptr;
  if (G::OfflineMode() && !G::HasUc()) OfflineHelper::Init("Corvantis");
}

void MainScene::OnEnable() {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<PrepareGameReceivedEvent>(this, &MainScene::OnPrePareGameReceived);
  events.RegisterListener<NoticePatchAssetBundleEvent>(this, RestartIfPatched);
  events.RegisterListener<PersonalMatchReceivedEvent>(this, [](const PersonalMatchReceivedEvent& invitation) {
    G::AppTasks().Start(ProcessShowPersonalMatchRequest(invitation));
  });
  StatBar::Show();
}

void MainScene::OnStart() {
  G::InAppPurchaseManager().TryToInit();
  // The pages must be in the navigator before the routing asks for them by name.
  InitNavigatorPages();
  RouteNavigatorPage();
  UiDialogHelper::ShowMainSceneDialogs();
  // The listener hears only of patches announced while it is registered, so the state is also
  // checked once here.
  RestartIfPatched();
}

void MainScene::OnDisable() {
  G::EventSystem().UnregisterListenerAll(this);
  StatBar::Hide();
}

void MainScene::InitNavigatorPages() {
  PageNavigator& navigator = *G::ActivePageNavigator();
  navigator.AddPages(*Pages);
  for (Node& page : Pages->Children()) {
    const Node* subPages = page.Find("Pages");
    if (!subPages) continue;
    // Nested pages get their parent's name as a prefix: a child "A" under the "Pages" node of
    // "Deck" is added with the prefix "Deck.".
    navigator.AddPages(*subPages, page.Name + ".");
    page.SetActive(true);
  }
}

void MainScene::OnPrePareGameReceived(const PrepareGameReceivedEvent& event) {
  // Set before the event goes out, so that its listeners already find the new battle in the
  // context.
  G::GameContext() = MakeGameContext(event.Message);
  G::EventSystem().Trigger(BattlePreparedEvent{event.Message.IsBotPvp});
  Installed<BattlePreloader>::GetOrDefault().StopPreloadingToSpeedUp();
  EnterBattle();
}

TopBar& G::TopBar() { return *ActiveMainScene().TopBar; }

SummonerModelManager& G::SummonerModelManager() { return *ActiveMainScene().SummonerModelManager; }

}  // namespace velmor
