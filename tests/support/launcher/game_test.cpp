/*
 * Starts the real game on the fakes that the fixture owns and plays it. Launch creates the game
 * without running a frame, SaveOfflinePlayer can then write a save, and WaitForFirstScene steps
 * until the player is signed in and the first scene stands. Exit quits and destroys the game, so a
 * second Launch starts on the same data folder.
 */
#include "support/launcher/game_test.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/preferences.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "net/offline/offline_helper.h"
#include "net/session/session.h"
#include "resources/data_files.h"
#include "screens/progress/important_notice_dialog.h"
#include "support/core/content_folders.h"
#include "support/core/language_under_test.h"
#include "ui/dialogs/boxes/message_box_dialog.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/bars/stat_bar.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/buttons/touch_behaviours.h"

namespace velmor {
namespace {

const CustomButton& ButtonFor(const MessageBoxDialog& box, QuestionResult answer) {
  using enum QuestionResult;
  // When one of these two is active it is pressed whatever the answer, and AnswerBox notices a
  // wrong one afterwards. Otherwise Yes takes button 0 and No button 1.
  for (const auto& only : {box.OkButton, box.CancelButton}) {
    if (only->GetNode().ActiveSelf()) return *only;
  }
  const bool agrees = answer == Ok || answer == Retry || answer == Yes || answer == Continue || answer == RatingNow;
  return *box.Buttons.at(agrees ? 0 : 1);
}

}  // namespace

bool IsForDevelopers(const Node& node) {
  const std::string path = node.Path();
  // Looks at the start of each name in the path: "Shop/DevPanel/Close" counts, "Shop/MyDev" does
  // not.
  return path.starts_with("Dev") || path.find("/Dev") != std::string::npos;
}

void SavedPlayer::ApplyTo(TrackableUserContext& uc) const {
  if (TutorialCompleted) LocalRules::ProgressTutorial(uc, UserTutorial::TutorialAll);
  if (Rich) {
    UserExtensions::GainAllItems(uc);
    for (const GoodsType type : {GoodsType::Gold, GoodsType::Gem, GoodsType::Dust}) {
      UserExtensions::GainGoods(uc, {type, kRichAmount});
    }
  }
  // Last, so that a test's edit sees the lessons and riches already given and can change them.
  if (Edit) Edit(uc);
}

GameTest::GameTest() {
  if (const LanguageCode language = LanguageUnderTest(); language != LanguageCode::English)
    Machine.Info.Language = EnumName(language);
  Options.Window.Mode = std::getenv("VELMOR_SCREENSHOTS") ? DisplayMode::Offscreen : DisplayMode::None;
  Options.ContentFolder = PackedContentFolder();
  Options.DataFolder = DataFolder.Path();
  // The game gets pointers to members of the fixture, so it must be gone before they are; TearDown
  // resets it.
  Options.Machine = &Machine;
  Options.Web = &Web;
}

void GameTest::Launch() {
  // Quits a game that still runs; on the first launch there is none and this returns at once.
  Exit();
  _game.emplace(Options);
  if (!ShowsImportantNotice) G::Preferences().SetInt(ImportantNoticeDialog::kNoticeKey, 1);
  OnLaunched();
}

void GameTest::Exit() {
  if (!_game) return;
  G::Engine().Quit();
  Step();
  _game.reset();
}

void GameTest::StartOffline(const SavedPlayer& player) {
  Launch();
  SaveOfflinePlayer(player);
  WaitForFirstScene();
}

void GameTest::WaitForFirstScene() {
  StepUntil(G::HasUc, kPatience, "a player to be signed in");
  const bool hasLearnt = UserExtensions::IsTutorialCompleted(G::Uc(), UserTutorial::InGameTutorialStage1);
  WaitForScene(hasLearnt ? SceneName::Main : "TutorialScene");
}

void SaveOfflinePlayer(const SavedPlayer& player) {
  if (!G::AssetBundleManager().InitAssetBundleFromLocal() || !DataFiles::LoadGameData()) {
    throw std::runtime_error("The packed content cannot be loaded.");
  }
  G::Session().OfflineMode = true;
  OfflineHelper::Init("Offline");
  player.ApplyTo(G::Uc());
  OfflineHelper::SaveUserData();
  // The player has been saved and now leaves memory, so the game has to load the save itself.
  G::MainContext() = {};
}

bool GameTest::Answers(const Component& handler) const {
  return !dynamic_cast<const InputBlocker*>(&handler) && Driver::Answers(handler);
}

std::string_view GameTest::SetAside(const Node& control) const {
  // The goods bar stays over every screen, and its buttons would hide one that has nothing else.
  if (control.GetComponentInParent<StatBar>()) return "goods bar control";
  if (IsForDevelopers(control)) return "developer control";
  return {};
}

void GameTest::WaitForScene(const std::string& name, float timeout) {
  // The name can be right while the fade still runs, hence both conditions.
  StepUntil([&] { return G::Scenes().CurrentScene() == name && !G::ScreenTransitionManager().InTransition(); }, timeout,
            name);
  Step();
}

void GameTest::ChangeUser(const std::function<void(TrackableUserContext&)>& edit) {
  edit(G::Uc());
  OfflineHelper::SaveUserData();
  OfflineHelper::SendTrackerEvent();
}

UiDialogHandle GameTest::Open(const std::string& dialogName, std::any param) {
  const UiDialogHandle handle = G::UiManager().ShowPopup(dialogName, std::move(param));
  // The handle may have no dialog yet, so that is checked before its animation.
  StepUntil([&] { return handle.Dialog() && handle.Dialog()->IsShowAnimationFinished(); }, kPatience, dialogName);
  return handle;
}

void GameTest::AnswerBox(const std::string& text, QuestionResult answer, float timeout) {
  Node& message = WaitFor(ByTextContaining(text).In("MessageBoxDialog"), timeout);
  const MessageBoxDialog& box = *message.GetComponentInParent<MessageBoxDialog>();
  // Taken before the tap, because the box and its nodes may be gone once it closes, while the
  // handle still gives the result.
  const UiDialogHandle handle = box.Handle();
  WaitAndTap(ButtonFor(box, answer));
  StepUntil([&] { return handle.IsDone(); }, kPatience, "the box to close");
  EXPECT_EQ(handle.Result<QuestionResult>(), answer) << "The box has no such button: " << text;
}

}  // namespace velmor
