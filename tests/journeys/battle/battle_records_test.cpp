#include "battle_ui/replay/store/battle_record_context.h"
#include "battle_ui/replay/store/replay_file.h"
#include "core/io/compression.h"
#include "core/io/file.h"
#include "core/records/reflection.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "net/offline/offline_helper.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "protocol/room/room_messages.h"
#include "support/core/bson_elements.h"
#include "support/launcher/game_test.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr int kRival = 777;

class BattleRecordsTest : public GameTest {
 protected:
  void SetUp() override { StartOffline(); }

  BattleRecordContext& Store() { return G::BattleRecordContext(); }

  // A ranked battle of the player's against a rival with the same deck, as the server records it.
  static BattleRecord MakeRecord(std::string replayUrl) {
    PlayerTeamData mine = OfflineHelper::GetMainTeamData(TeamSide::PlayerLeft);
    PlayerTeamData theirs = OfflineHelper::GetMainTeamData(TeamSide::PlayerRight);
    theirs.Id = kRival;
    theirs.Nickname = "Rival";
    return {.GameMode = GameModeType::Pvp,
            .TeamDatas = {mine, theirs},
            .WinnerSide = TeamSide::PlayerLeft,
            .StartTime = Clock::ServiceNow(),
            .ReplayUrl = std::move(replayUrl),
            .Version = GameRule::ReplayFileVersion};
  }

  static std::string PlainReplayName() {
    return GameRule::MakeReplayDataFileName(G::Uid(), kRival, Clock::ServiceNow());
  }

  // Every file in the data folder but the preferences and the copy kept of their last version, with what it holds.
  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder.Path())) {
      if (entry.is_regular_file() && !entry.path().filename().string().starts_with("preferences.json")) {
        files[entry.path()] = ReadFileText(entry.path()).value_or("");
      }
    }
    return files;
  }
};

TEST_F(BattleRecordsTest, AReplayNameFromTheServerThatIsNoPlainFileNameKeepsTheBattleWithoutAReplay) {
  Store().ReplayMessages = {std::make_shared<RcStartGame>(), std::make_shared<PcGameResult>()};
  const fs::path outside = DataFolder.Path().parent_path();
  const std::string escape = "../" + DataFolder.Path().filename().string() + "_escape.replay";
  const std::vector<std::string> names{escape, (outside / "absolute.replay").string(), "sub/x.replay", "x.txt"};
  for (const std::string& name : names) {
    Store().InsertAndSaveBattleRecord(MakeRecord(name));
    EXPECT_EQ(Store().BattleRecords.front().ReplayUrl, std::nullopt) << name;
  }
  Store().MergeServerRecords({MakeRecord(escape)});
  EXPECT_EQ(Store().BattleRecords.front().ReplayUrl, std::nullopt);
  EXPECT_FALSE(fs::exists(outside / (DataFolder.Path().filename().string() + "_escape.replay")));
  EXPECT_FALSE(fs::exists(outside / "absolute.replay"));

  // They are all kept, and a plain name gets its replay.
  EXPECT_TRUE(Store().LoadStoredRecords());
  EXPECT_EQ(Store().BattleRecords.size(), names.size());
  const std::string plain = PlainReplayName();
  Store().InsertAndSaveBattleRecord(MakeRecord(plain));
  EXPECT_TRUE(fs::exists(DataFolder / plain));
}

// The battle's result must follow all the same.
TEST_F(BattleRecordsTest, AListThatCannotBeWrittenKeepsTheBattleAndGoesOn) {
  fs::create_directories(DataFolder / GameRule::MakeBattleRecordKey(G::Uid()) / "in the way");
  Store().ReplayMessages = {std::make_shared<RcStartGame>(), std::make_shared<PcGameResult>()};
  ExpectError("Saving the battle failed");
  EXPECT_NO_THROW(Store().InsertAndSaveBattleRecord(MakeRecord(PlainReplayName())));
  EXPECT_EQ(Store().BattleRecords.size(), 1);
  EXPECT_TRUE(fs::is_directory(DataFolder / GameRule::MakeBattleRecordKey(G::Uid())));
}

TEST_F(BattleRecordsTest, ADamagedListOrReplayShowsAMessageAndTouchesNoOtherFile) {
  const fs::path list = DataFolder / GameRule::MakeBattleRecordKey(G::Uid());
  WriteFileAtomically(list, "not what we write");
  EXPECT_FALSE(Store().LoadStoredRecords());
  EXPECT_TRUE(Store().BattleRecords.empty());
  EXPECT_EQ(ReadFileText(list), "not what we write");
  const UiDialogHandle empty = Open("BattleLogDialog");
  EXPECT_TRUE(Sees("BattleLogDialog/Empty"));
  G::UiManager().HideModal("BattleLogDialog");
  WaitUntilHidden(empty);

  // The log offers the replay by its name, and learns only when it is pressed that the file is no replay.
  const std::string name = PlainReplayName();
  WriteFileAtomically(DataFolder / name, "\x78\x9c not a zlib stream");
  Store().ClearReplayMessage();
  Store().InsertAndSaveBattleRecord(MakeRecord(name));
  const std::map<fs::path, std::string> before = Files();
  Open("BattleLogDialog");
  Screenshot("battle_log_damaged");
  WaitAndTap("BattleLogSlot/ReplayButton");
  WaitFor(ByText(Nls::Str("Replay no longer available.")));
  Wait(1.5f);
  EXPECT_TRUE(Sees("BattleLogDialog"));
  EXPECT_FALSE(G::GameContext().IsReplay);
  EXPECT_EQ(Files(), before);
}

// Other clients read the same files: every integer is 64 bits wide and a date is the clock value of the battle, also
// on a device far from UTC. A file with the narrow integers of earlier builds still reads.
TEST_F(BattleRecordsTest, AReplayHoldsWideIntegersAndUnzonedDatesAndANarrowOneStillReads) {
  using E = BsonElement;
  Time.SetLocalOffset(TimeSpan::FromHours(9));
  BattleRecord record = MakeRecord(PlainReplayName());
  // Whole milliseconds, which is what the file keeps.
  const DateTime now = G::TimeSource().LocalNow();
  record.StartTime = {now.Ticks - now.Ticks % TimeSpan::kTicksPerMillisecond, DateTimeKind::Local};
  auto start = std::make_shared<RcStartGame>();
  start->StartTime = record.StartTime;
  auto emotion = std::make_shared<RbExpressEmotion>();
  emotion->ExecutionTick = 45;
  emotion->SenderUid = kRival;
  emotion->EmotionType = EmotionType::Thanks;
  auto result = std::make_shared<PcGameResult>();
  result->GameModeType = record.GameMode;
  result->BattleRecord = record;
  Store().ReplayMessages = {start, emotion, result};
  Store().InsertAndSaveBattleRecord(record);

  const fs::path path = DataFolder / record.ReplayUrl.value();
  const Bytes document = Inflate(ReadFileBytes(path).value());
  std::map<std::string, E> byPath;
  for (const E& element : BsonElements(document)) {
    EXPECT_NE(element.Type, E::kInt32) << element.Path;
    byPath[element.Path] = element;
  }
  const auto expectElement = [&](const std::string& path, uint8_t type, int64_t value) {
    ASSERT_TRUE(byPath.contains(path)) << path;
    EXPECT_EQ(byPath[path].Type, type) << path;
    EXPECT_EQ(byPath[path].AsInt64(), value) << path;
  };
  const int64_t milliseconds = (record.StartTime.Ticks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  expectElement("0.StartTime", E::kDate, milliseconds);
  expectElement("1.ExecutionTick", E::kInt64, 45);
  expectElement("1.SenderUid", E::kInt64, kRival);
  expectElement("2.BattleRecord.StartTime", E::kDate, milliseconds);
  expectElement("2.BattleRecord.TeamDatas.1.Id", E::kInt64, kRival);

  const std::optional<ReplayMessageList> read = ReplayFile::Read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(ReplayFile::RecordOf(*read).StartTime.Ticks, record.StartTime.Ticks);

  const Bytes narrow = WithNarrowIntegers(document);
  EXPECT_THAT(BsonElements(narrow), testing::Contains(testing::Field(&E::Type, E::kInt32)));
  const fs::path old = DataFolder / GameRule::MakeReplayDataFileName(G::Uid(), kRival, record.StartTime.AddDays(-1));
  WriteFileAtomically(old, Deflate(narrow));
  const std::optional<ReplayMessageList> oldRead = ReplayFile::Read(old);
  ASSERT_TRUE(oldRead);
  EXPECT_TRUE(ValuesEqual(ValueOf(*oldRead), ValueOf(*read))) << ValueToString(ValueOf(*oldRead));
}

}  // namespace
}  // namespace velmor
