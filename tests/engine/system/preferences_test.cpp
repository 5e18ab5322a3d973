#include "engine/system/preferences.h"

#include "core/io/file.h"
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
  EXPECT_EQ(read.GetInt("Whole", 7), 7);
  EXPECT_EQ(read.GetString("Name"), "별\n\"");
  EXPECT_FALSE(read.HasKey("Gone"));

  std::filesystem::remove(folder / "preferences.json");
  G::Preferences().SetInt("Rate", -30);
  engine.Step(0.01f);
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json")) << "nothing had changed";
}

TEST(PreferencesTest, EveryDamagedFileIsKeptAside) {
  const TempFolder folder;
  const std::string damaged[] = {R"({"Token": "sec)", R"({"A": 1, "B": [2]})"};
  for (const std::string& text : damaged) {
    WriteFileAtomically(folder / "p", text);
    Preferences preferences(folder / "p");
    EXPECT_FALSE(preferences.HasKey("A"));
    preferences.SetInt("New", 1);
  }
  EXPECT_EQ(ReadFileText(folder / "p.damaged1"), damaged[0]);
  EXPECT_EQ(ReadFileText(folder / "p.damaged2"), damaged[1]);
  EXPECT_TRUE(Preferences(folder / "p").HasKey("New"));
}

}  // namespace
}  // namespace velmor
