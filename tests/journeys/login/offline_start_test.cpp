/*
 * Runs the game without a server, from the title to the menu and back. It covers saving, damaged
 * saves, a change of language, the release of replaced tables and what the Alpha and Dev builds
 * offer. A test sets Machine, Options or the data folder first, launches, and steps until a scene
 * or a box appears; it then reads the outcome from globals such as G::Uc and G::GameData. Several
 * launches in one test share the data folder, so a later one begins with what an earlier one
 * saved.
 */
#include <cerrno>
#include <nlohmann/json.hpp>

#include "core/guard.h"
#include "core/io/file.h"
#include "data/game_data.h"
#include "data/rows/chest.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/preferences.h"
#include "net/session/session.h"
#include "resources/settings/application_config.h"
#include "support/launcher/game_test.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using OfflineStartTest = GameTest;

TEST_F(OfflineStartTest, ReachesTheMenuWithoutANetwork) {
  Machine.NetworkReachable = false;
  // Created before the start, since the scene lines looked for below are written during it.
  LogCapture log;
  StartOffline();

  EXPECT_TRUE(G::OfflineMode());
  // Offline there is no communicator at all, so code that runs in both modes has to allow for null
  // here.
  EXPECT_EQ(G::Comm(), nullptr);
  EXPECT_THAT(Web.Requests, testing::IsEmpty());
  EXPECT_TRUE(log.Contains("Scene LoginScene") && log.Contains("Scene MainScene"));
}

TEST_F(OfflineStartTest, ShowsTheTitle) {
  Launch();
  Step(3);
  EXPECT_EQ(TextOf("VersionText"), "20.18.23");
  EXPECT_EQ(G::Audio().CurrentMusicId(), "BGM_Title");
  Screenshot("login");
}

TEST_F(OfflineStartTest, ResumesTheSavedPlayer) {
  StartOffline();
  ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 4321); });
  // Nothing here asks for a save, so the change must have written itself: a second launch that
  // finds 4321 can have it only from the data folder.
  Launch();
  WaitForScene(SceneName::Main);
  EXPECT_EQ(G::Uc().User->Gold, 4321);
}

// A full disk or a data folder that cannot be written is told to the player, and the game that comes back is the last
// one saved whole.
TEST_F(OfflineStartTest, ASaveThatCannotBeWrittenIsToldAndTheLastOneKept) {
  ExpectError("Saving the preferences failed");
  // Three system errors but two messages: a read-only file system and a denied permission read the
  // same to the player.
  const std::pair<int, std::string> faults[] = {
      {ENOSPC, "The game cannot be saved because the disk is full. Your last save is kept."},
      {EROFS, "The game cannot be saved because its data folder is read-only. Your last save is kept."},
      {EACCES, "The game cannot be saved because its data folder is read-only. Your last save is kept."}};
  // Lifts the simulated fault however the test ends, so that a failure halfway does not leave
  // later tests unable to write.
  const ScopeExit mend([] { SimulateWriteFailure(0); });
  for (const auto& [error, message] : faults) {
    StartOffline();
    ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 100); });
    // Switched on between the two changes: 100 reaches the disk, 200 does not, and the next launch
    // has to show 100.
    SimulateWriteFailure(error);
    ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 200); });
    WaitFor(ByText(Nls::Str(message)));
    // The game leaves while writes still fail, so a save on the way out cannot put 200 on the
    // disk.
    Exit();

    SimulateWriteFailure(0);
    Launch();
    WaitForScene(SceneName::Main);
    EXPECT_EQ(G::Uc().User->Gold, 100) << message;
  }
}

// The data file reads whole, but the player in it does not: the game saved one change before is played, and the
// player is told; without such a one, a new game begins.
TEST_F(OfflineStartTest, ADamagedSaveGivesWayToTheOneBefore) {
  const std::filesystem::path file = DataFolder / "preferences.json";
  // The player is stored as text inside the document. Replacing that text with JSON that breaks
  // off keeps the file itself readable, so the fault shows up only when the player is read.
  const auto damageTheSave = [](const std::filesystem::path& path) {
    auto document = nlohmann::json::parse(ReadFileText(path).value());
    document["UserData:_Offline"] = R"({"User": [)";
    WriteFileAtomically(path, document.dump());
  };
  StartOffline();
  ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 100); });
  // Two changes make two versions: the current save holds 200 and the one before it 100. Damage to
  // the current one therefore has to bring back 100.
  ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 200); });
  // The game is closed before the file is touched, since a running one could write over the
  // damage.
  Exit();
  damageTheSave(file);

  Launch();
  AnswerBox(
      Nls::Str("The saved game could not be read. It has been kept aside, and the game saved just before it has "
               "been restored."));
  WaitForScene(SceneName::Main);
  EXPECT_EQ(G::Uc().User->Gold, 100);
  EXPECT_EQ(G::Preferences().GetString("DamagedUserData:_Offline"), R"({"User": [)");
  Exit();

  damageTheSave(file);
  // With the version before damaged as well, there is nothing to fall back on, and the player is a
  // new Guest.
  damageTheSave(PreviousVersionOf(file));
  Launch();
  AnswerBox(Nls::Str("The saved game could not be read. It has been kept aside, and a new game has been started."));
  WaitForFirstScene();
  EXPECT_EQ(G::Uc().User->Name, "Guest");
}

TEST_F(OfflineStartTest, ANewLanguageTakesEffectThroughTheLoginScene) {
  Machine.Info.Language = "English";
  StartOffline();
  // Copied, not referenced, because the restart replaces the tables and the old row may be gone by
  // the comparison.
  const std::string englishName = Chest::Table().begin()->Name;

  G::Config().LanguageCode = LanguageCode::Korean;
  // Setting the language code is not enough: texts and tables are read in the new language on the
  // way through the login.
  LogOutAndRestart();
  WaitFor(ByText("소환하라, 싸워라, 지배하라"));
  WaitForScene(SceneName::Main);
  // The lookup keys are the Korean texts themselves, so in Korean a key comes back unchanged.
  EXPECT_EQ(Nls::Str("게임을 종료하시겠습니까?"), "게임을 종료하시겠습니까?");
  EXPECT_NE(Chest::Table().begin()->Name, englishName);
}

// Each return to the title loads every table again. Once the menu is back, the tables before are kept only for
// whoever holds them.
TEST_F(OfflineStartTest, EachReturnToTheTitleLetsTheTablesBeforeItGo) {
  StartOffline();
  for (int login = 0; login < 3; ++login) {
    // The hold keeps the whole replaced set alive, which makes it countable: 34 while held, 0 once
    // let go. The rounds show that nothing piles up, as a set left from the first would turn the
    // second count into 68.
    TableSetHold before = G::GameData().Hold();
    LogOutAndRestart();
    WaitForScene(SceneName::Main);
    // All 32 tables and the two rules.
    EXPECT_EQ(G::GameData().CountReplacedAlive(), 34);
    before.reset();
    EXPECT_EQ(G::GameData().CountReplacedAlive(), 0);
  }
}

TEST_F(OfflineStartTest, TheBackKeyAsksBeforeQuitting) {
  StartOffline();
  const std::string question = Nls::Str("게임을 종료하시겠습니까?");
  Back();
  AnswerBox(question, QuestionResult::No);
  Wait(0.5f);
  EXPECT_FALSE(G::Engine().HasQuit());

  Back();
  AnswerBox(question, QuestionResult::Yes);
  // The answer takes effect within the next frame, so one step is enough to see the quit.
  Step();
  EXPECT_TRUE(G::Engine().HasQuit());
}

TEST_F(OfflineStartTest, AnAlphaBuildOffersItsOwnServerAndNoLogViewer) {
  Options.Target = "Alpha";
  Launch();
  WaitFor("SelectServerDialog");
  EXPECT_EQ(TextOf("ServerSelection"), "Alpha");
  EXPECT_FALSE(Sees("LogViewerToggle"));
}

TEST_F(OfflineStartTest, ADeveloperChoosesTheServerAndSkipsTheTutorial) {
  Options.Target = "Dev";
  Launch();
  WaitAndTap("LogViewerToggle");
  Back();
  Wait(0.5f);
  Screenshot("select_server");
  EXPECT_TRUE(Sees(ByTextContaining("Scene LoginScene").In("LogViewer")));
  WaitAndTap("SkipTutorialButton");
  WaitForScene(SceneName::Main);

  // Skipping counts all lessons as done and leaves the player with at least 10000 gems.
  EXPECT_EQ(G::Uc().User->Tutorial, UserTutorial::TutorialAll);
  EXPECT_GE(G::Uc().User->GetGem(), 10000);
  Wait(2.1f);
  EXPECT_EQ(TextOf("FpsText"), "60.00");
  // Offline no request is timed, so the frame rate stands there without a ping beside it.
  EXPECT_FALSE(Sees("PingText"));
}

TEST_F(OfflineStartTest, RemoteBundlesCannotBePlayedOffline) {
  Options.Target = "Dev";
  Options.Bundles = AssetBundleLoadingType::FromRemote;
  Launch();
  WaitAndTap("SelectServerDialog/OkButton");
  AnswerBox(Nls::Str("오프라인으로 이용할 수 없는 패키지입니다.\n패키지 상태를 확인하세요."));
  // The refusal leads back to the server choice instead of ending the game, so another choice can
  // be made.
  WaitFor("SelectServerDialog");
}

// A developer's run over the real content: a line for every enabled unit and spell, and the game goes on.
TEST_F(OfflineStartTest, TimesTheLoadingOfEveryUnitAndSpellWhenAsked) {
  // Naming a folder is what asks for the timing run, so it has to be set before the start.
  Options.LoadTimeLogFolder = DataFolder / "LoadTime";
  LogCapture log;
  StartOffline();
  // Waits up to 60 seconds for the spells' closing line alone, so the test relies on the unit log
  // being written by then too.
  StepUntil([&] { return log.Contains("Log spell load time completed"); }, 60, "the load-time logs");

  // The rest of a log's name is not known here, so the first file that begins with the given kind
  // is taken. If there is none, or it cannot be read, the empty text makes the expectations below
  // fail.
  const auto read = [&](std::string_view kind) {
    for (const auto& file : std::filesystem::directory_iterator(Options.LoadTimeLogFolder)) {
      if (file.path().filename().string().starts_with(kind)) return ReadFileText(file.path()).value_or("");
    }
    return std::string();
  };
  const std::string units = read("LoadUnitLog_"), spells = read("LoadSpellLog_");
  EXPECT_TRUE(units.starts_with("Type,ID,Name,Model,Spawn,Active,Passive,Default,Total\n"));
  // A line for each, after the first.
  EXPECT_EQ(std::ranges::count(units, '\n'), std::ssize(Unit::Table().Where(&Unit::IsEnable)) + 1);
  // The last row ends in a newline too: 40 enabled spells and the heading would give 41.
  EXPECT_EQ(std::ranges::count(spells, '\n'), std::ssize(SpellCard::Table().Where(&SpellCard::IsEnable)) + 1);
  EXPECT_EQ(G::Scenes().CurrentScene(), SceneName::Main);
}

}  // namespace
}  // namespace velmor
