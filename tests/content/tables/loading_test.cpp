/*
 * Loads the packed, encrypted tables both at once and one a frame, and compares the outcome with
 * the rows that come from the sources. Both sides are turned into text by TakeSnapshot, which
 * reads whatever the global game data holds at that moment, so the time of the call matters. The
 * last test spoils one table and checks that the rows loaded before it survive.
 */
#include <gtest/gtest.h>

#include "core/records/reflection.h"
#include "core/text/word_checker.h"
#include "data/game_data.h"
#include "data/loading/table_types.h"
#include "data/rows/localization_info.h"
#include "data/rules/game_rule.h"
#include "resources/data_files.h"
#include "support/core/log_capture.h"
#include "support/data/starter_data.h"
#include "support/resources/packed_resources.h"

namespace velmor {
namespace {

using Snapshot = std::map<std::string, std::string>;

// The rules and every loaded row, as text.
Snapshot TakeSnapshot() {
  Snapshot snapshot = {{"GameRule", ValueToString(ValueOf(GameRule::Data()))}};
  for (const auto& [name, table] : G::GameData().DataTables()) {
    // The reference creates the entry even for a table without rows, so a table missing from one
    // side shows up as a difference.
    std::string& rows = snapshot[name];
    for (const int id : table->Keys()) rows += ValueToString(table->GetValue(id));
  }
  return snapshot;
}

class EncryptedTables : public testing::Test {
 protected:
  // Has to stay the first member. Members are built in order of declaration, so the source data is
  // loaded, copied as text and destroyed before the engine and the empty services below take its
  // place.
  Snapshot _sources = [] {
    const StarterData data;
    return TakeSnapshot();
  }();
  TestEngine _engine;
  PackedResources _resources{_engine};
  Service<GameData> _data;
  Service<WordChecker::WordList> _words;
};

TEST_F(EncryptedTables, LoadAtOnceToWhatTheSourcesSay) {
  ASSERT_TRUE(DataFiles::LoadGameData());
  EXPECT_EQ(TakeSnapshot(), _sources);
  EXPECT_FALSE(WordChecker::IsValid("you idiot"));
}

// The lessons' tables come through a loader made for them, which reads the same bundle.
TEST_F(EncryptedTables, LoadOneAFrameInTheirOrder) {
  DataLoader loader = DataFiles::BuildDataLoader();
  ASSERT_TRUE(loader.LoadGameRule());
  const ValueTask<bool> tables = G::AppTasks().Start(DataFiles::ProcessLoadTableData(&loader));
  size_t loaded = 0;
  for (const TableType& type : TableTypesForCommon()) {
    // Start has already run the task up to its first table, so one table is expected before the
    // first Step, and one more after each.
    ASSERT_EQ(_data->DataTables().size(), ++loaded);
    EXPECT_TRUE(_data->FindRegistered(type.DataName())) << type.DataName();
    _engine.Step();
  }
  _engine.StepUntil([&] { return !tables.IsRunning(); });
  EXPECT_EQ(tables.TakeResult(), true);
  EXPECT_EQ(loader.GetState(), DataLoader::State::Loaded);
  const ValueTask<bool> lessons = G::AppTasks().Start(DataFiles::ProcessLoadTutorialTableData());
  _engine.StepUntil([&] { return !lessons.IsRunning(); });
  EXPECT_EQ(lessons.TakeResult(), true);

  // This route leaves out the tables meant for the server, while the snapshot of the sources has
  // them.
  for (const TableType& type : TableTypesForServerOnly()) _sources.erase(type.DataName());
  EXPECT_EQ(TakeSnapshot(), _sources);
}

TEST_F(EncryptedTables, OneThatCannotBeDecryptedIsReportedByNameAndTheOldRowsStay) {
  DataFiles::LoadTableDataInResources();
  const LocalizationInfo* english = LocalizationInfo::GetLocalizationInfo(LanguageCode::English);
  ASSERT_TRUE(english);

  _engine.Assets.Files["Tables/LocalizationInfoTable.json"] = "not what the packer wrote";
  ExpectError("DataName=LocalizationInfoTable");
  DataFiles::LoadTableDataInResources();
  // Compares addresses, not contents: the failed load must leave the old row itself in place, so
  // that pointers to it stay valid.
  EXPECT_EQ(LocalizationInfo::GetLocalizationInfo(LanguageCode::English), english);
}

}  // namespace
}  // namespace velmor
