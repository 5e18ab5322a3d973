/*
 * Changes preferences through one object and reads the file back through another, so that the
 * checks cover what reached the disk. A change gets there through an engine frame, an explicit
 * Save or, at the latest, the end of the Preferences object. The tests then go through damaged
 * files, the version kept from before the last save, and writes that fail.
 */
#include "engine/system/preferences.h"

#include <cerrno>

#include "core/guard.h"
#include "core/io/file.h"
#include "support/core/log_capture.h"
#include "support/core/temp_folder.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

TEST(PreferencesTest, AFrameWritesChangesThroughWithTheirTypes) {
  const TempFolder folder;
  MemoryAssets assets;
  Engine engine(assets, {.DataFolder = folder.Path()});
  G::Preferences().SetInt("Rate", -30);
  G::Preferences().SetFloat("Whole", 2);
  G::Preferences().SetString("Name", "별\n\"");
  G::Preferences().SetInt("Gone", 1);
  G::Preferences().DeleteKey("Gone");
  engine.Step(0.01f);

  const Preferences read(folder / "preferences.json");
  EXPECT_EQ(read.GetInt("Rate"), -30);
  EXPECT_EQ(read.GetFloat("Whole"), 2);
  // A whole number set as a float is still a float when read back, so GetInt gives its default.
  EXPECT_EQ(read.GetInt("Whole", 7), 7);
  EXPECT_EQ(read.GetString("Name"), "별\n\"");
  EXPECT_FALSE(read.HasKey("Gone"));

  // With the file gone, a write would show by bringing it back; setting the same value must not
  // cause one.
  std::filesystem::remove(folder / "preferences.json");
  G::Preferences().SetInt("Rate", -30);
  engine.Step(0.01f);
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json")) << "nothing had changed";
}

TEST(PreferencesTest, EveryDamagedFileIsKeptAside) {
  const TempFolder folder;
  // The first is cut off; the second parses as JSON, but a list is no preference, and then even
  // the good A is not taken.
  const std::string damaged[] = {R"({"Token": "sec)", R"({"A": 1, "B": [2]})"};
  for (const std::string& text : damaged) {
    WriteFileAtomically(folder / "p", text);
    Preferences preferences(folder / "p");
    EXPECT_FALSE(preferences.HasKey("A"));
    // No Save follows: the change must be on disk once the object is gone. The next round then
    // overwrites that file.
    preferences.SetInt("New", 1);
  }
  EXPECT_EQ(ReadFileText(folder / "p.damaged1"), damaged[0]);
  EXPECT_EQ(ReadFileText(folder / "p.damaged2"), damaged[1]);
  EXPECT_TRUE(Preferences(folder / "p").HasKey("New"));
}

TEST(PreferencesTest, ADamagedFileGivesWayToThePreviousVersion) {
  const TempFolder folder;
  {
    Preferences preferences(folder / "p");
    preferences.SetInt("Gold", 1);
    preferences.Save();
    // Two saves are needed for a version with Gold 1 to stand behind the one with Gold 2.
    preferences.SetInt("Gold", 2);
    preferences.Save();
  }
  WriteFileAtomically(folder / "p", R"({"Gold": 2, "Name": )");
  EXPECT_EQ(Preferences(folder / "p").GetInt("Gold"), 1);
  EXPECT_EQ(ReadFileText(folder / "p.damaged1"), R"({"Gold": 2, "Name": )");
  EXPECT_EQ(Preferences(folder / "p").GetInt("Gold"), 1) << "written back whole";
}

// A file that reads whole may still hold a value that its reader cannot use; the version before it is kept for that.
TEST(PreferencesTest, RemembersThePreviousVersionAsItWasAtTheStart) {
  const TempFolder folder;
  {
    Preferences preferences(folder / "p");
    EXPECT_EQ(preferences.GetPreviousString("Save"), std::nullopt);
    preferences.SetString("Save", "first");
    preferences.SetInt("Gold", 1);
    preferences.Save();
    preferences.SetString("Save", "second");
    preferences.Save();
  }
  Preferences preferences(folder / "p");
  EXPECT_EQ(preferences.GetPreviousString("Save"), "first");
  EXPECT_EQ(preferences.GetPreviousString("Gold"), std::nullopt) << "not a text";
  preferences.SetString("Save", "third");
  preferences.Save();
  EXPECT_EQ(preferences.GetPreviousString("Save"), "first") << "not what this run wrote";
  preferences.DeleteAll();
  EXPECT_EQ(preferences.GetPreviousString("Save"), std::nullopt);
}

TEST(PreferencesTest, TellsOfTheFirstSaveThatFailsAndKeepsTheFileThatWasSaved) {
  const TempFolder folder;
  Preferences preferences(folder / "p");
  preferences.SetInt("Gold", 1);
  preferences.Save();

  std::vector<int> told;
  const struct : Referable {
  } listener;
  preferences.SaveFailed.Add(&listener, [&](const std::system_error& error) { told.push_back(error.code().value()); });
  // Clears the simulated failure on every way out, so that later tests can write.
  const ScopeExit mend([] { SimulateWriteFailure(0); });
  SimulateWriteFailure(ENOSPC);
  ExpectError("Saving the preferences failed");
  for (const int gold : {2, 3}) {
    preferences.SetInt("Gold", gold);
    preferences.Save();
  }
  EXPECT_EQ(told, std::vector{ENOSPC}) << "once, until a save works again";
  EXPECT_EQ(Preferences(folder / "p").GetInt("Gold"), 1);

  // The good save of 4 ends the silence, so the failure with 5 is told again, and the file stays
  // at 4.
  SimulateWriteFailure(0);
  preferences.SetInt("Gold", 4);
  preferences.Save();
  SimulateWriteFailure(EROFS);
  preferences.SetInt("Gold", 5);
  preferences.Save();
  EXPECT_EQ(told, (std::vector{ENOSPC, EROFS}));
  EXPECT_EQ(Preferences(folder / "p").GetInt("Gold"), 4);
}

}  // namespace
}  // namespace velmor
