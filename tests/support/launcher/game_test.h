// The real client on the packed content, started through its login scene and played by the driver. Its clock, its
// desktop, the web and its dice belong to the test, and its data folder is a new one. docs/application.md has examples.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "core/locale/nls.h"
#include "core/math/random.h"
#include "launcher/game.h"
#include "model/player_state.h"
#include "support/core/fake_clock.h"
#include "support/core/log_capture.h"
#include "support/core/temp_folder.h"
#include "support/data/table_draws.h"
#include "support/engine/driver.h"
#include "support/engine/fake_device.h"
#include "support/engine/fake_http.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

// Who is found in the data folder, or on the server, when the game starts.
struct SavedPlayer {
  static constexpr int kRichAmount = 50'000;

  // With the cards, the chests and the gold that its lessons give.
  bool TutorialCompleted = true;
  // Every card, and plenty of gold, gems and dust.
  bool Rich = false;
  std::function<void(TrackableUserContext&)> Edit;

  void ApplyTo(TrackableUserContext& uc) const;
};

// Writes the player into the data folder of a game that has just been created, before its first frame, as an earlier
// session would have left it. Nothing is announced, so the game finds neither new badges nor anything to celebrate.
void SaveOfflinePlayer(const SavedPlayer& player);

// The developer's cheats, which a player never meets.
bool IsForDevelopers(const Node& node);

class GameTest : public testing::Test, public Driver {
 public:
  FakeClock Time;
  Service<Random> Dice{1};
  SeededTableDraws TableDraws{1};
  TempFolder DataFolder;
  // `Machine.Info.Language = "Korean"` before the start plays in Korean.
  FakeDevice Machine;
  FakeHttp Web;
  // Read by `Launch`. The game draws only when screenshots are wanted, unless a test sets `Window.Mode` itself.
  GameOptions Options;
  // The important notice is taken as read unless a test wants to see it.
  bool ShowsImportantNotice = false;

  GameTest();

  // Ends a running game as a player would, and starts one on the same data folder. No frame has run yet.
  void Launch();
  void Exit();
  // Launches with that save, and waits for the main scene. A player with the first lesson ahead goes there instead.
  void StartOffline(const SavedPlayer& player = {});
  // Until that scene is there and its fade is over.
  void WaitForScene(const std::string& name, float timeout = kPatience);

  // Changes the offline player as an operation would, with all its events.
  void ChangeUser(const std::function<void(TrackableUserContext&)>& edit);
  // Opens a dialog by name and waits until it has settled.
  UiDialogHandle Open(const std::string& dialogName, std::any param = {});
  void WaitUntilHidden(const UiDialogHandle& dialog) {
    StepUntil([&] { return !dialog.Visible(); }, kPatience, "the dialog to close");
  }
  // Waits for a message box that contains the text, presses that button and waits until the box has gone.
  void AnswerBox(const std::string& text, QuestionResult answer = QuestionResult::Ok, float timeout = kPatience);

 protected:
  void TearDown() override { _game.reset(); }

  virtual void OnLaunched() {}
  // A blocker only swallows the pointer.
  bool Answers(const Component& handler) const override;
  // The goods bar and the developer's cheats.
  std::string_view SetAside(const Node& control) const override;
  // The main scene, or the first lesson for a player who has it ahead.
  void WaitForFirstScene();

 private:
  std::optional<Game> _game;
};

}  // namespace velmor
