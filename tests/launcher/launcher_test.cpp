/*
 * Tests what the launcher settles before the game runs: the options, read from the command line
 * and a TOML file, and the lock that gives a data folder to one game at a time. Parsing returns
 * either the options or an exit status, and writes its text to the two streams of the fixture.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "core/io/file.h"
#include "launcher/command_line.h"
#include "launcher/data_folder_lock.h"
#include "support/core/temp_folder.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class CommandLineTest : public testing::Test {
 protected:
  // Both streams gather the text of every Parse in a test, so a test that checks one call by
  // itself empties them in between.
  std::ostringstream Out, Errors;

  auto Parse(std::vector<std::string> arguments) { return ParseCommandLine(std::move(arguments), Out, Errors); }
};

TEST_F(CommandLineTest, TheCommandLineWinsOverTheFile) {
  const TempFolder folder;
  // The target stands in both places and the command line's Dev wins, while the app code comes
  // from the file alone. The server's address loses its trailing slash.
  WriteFileAtomically(folder / "velmor.toml", "# Ours\nserver = \"https://a.test/\"\ntarget = \"Qa\"\napp-code = 12\n");
  // If parsing ended in an exit status instead, std::get throws and the test fails here.
  const auto options = std::get<GameOptions>(Parse({"--config", folder / "velmor.toml", "--target", "Dev", "--bundles",
                                                    "local", "--data-dir", "my saves", "--log-load-times"}));

  EXPECT_EQ(options.ServerUrl, "https://a.test");
  EXPECT_EQ(options.Target, "Dev");
  EXPECT_EQ(options.Bundles, AssetBundleLoadingType::FromLocal);
  EXPECT_EQ(options.DataFolder, "my saves");
  EXPECT_EQ(options.Net.AppCode, 12);
  EXPECT_EQ(options.LoadTimeLogFolder, "LoadTime");
}

TEST_F(CommandLineTest, HelpAndVersionSucceed) {
  EXPECT_EQ(std::get<ExitStatus>(Parse({"--help"})).Code, 0);
  EXPECT_EQ(std::get<ExitStatus>(Parse({"--version"})).Code, 0);
  EXPECT_THAT(Out.str(), testing::AllOf(HasSubstr("--server URL"), HasSubstr("Velmor 20.18.23")));
}

TEST_F(CommandLineTest, AMistakeGivesOneLineThatNamesIt) {
  const TempFolder folder;
  WriteFileAtomically(folder / "typo.toml", "sever = \"http://a.test\"\n");
  // Each command line is paired with a piece of text that its error has to contain, such as the
  // unknown key "sever" from the file.
  const std::pair<std::vector<std::string>, const char*> mistakes[] = {
      {{"--fly"}, "--fly"},
      {{"--server"}, "--server"},
      {{"--server", "ftp://a.test"}, "http"},
      {{"--bundles", "both"}, "both"},
      {{"--config", folder / "missing.toml"}, "missing.toml"},
      {{"--config", folder / "typo.toml"}, "sever"}};
  for (const auto& [arguments, named] : mistakes) {
    Errors.str("");
    EXPECT_NE(std::get<ExitStatus>(Parse(arguments)).Code, 0);
    EXPECT_THAT(Errors.str(), HasSubstr(named));
    EXPECT_EQ(std::ranges::count(Errors.str(), '\n'), 1);
  }
}

TEST(DataFolderLock, KeepsASecondGameOutUntilTheFirstEnds) {
  const TempFolder folder;
  {
    // The folder "new" does not exist yet, so the lock has to cope with a first start. It is held
    // until the end of this block.
    const DataFolderLock first(folder / "new");
    EXPECT_THROW(DataFolderLock(folder / "new"), std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolderLock(folder / "new"));
}

}  // namespace
}  // namespace velmor
