#include <bson/bson.h>
#include <zlib.h>

#include <functional>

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
#include "support/launcher/battle_steps.h"
#include "support/launcher/game_test.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using namespace BattleSteps;

constexpr int kRival = 777;
constexpr int kFinishTick = 90;

// Gives the "$type" of a message class: its full name, a comma, a blank and the name of a module.
using TypeNamer = std::function<std::string(std::string_view className)>;

TypeNamer Named(std::string_view space, std::string_view module) {
  return [=](std::string_view className) { return fmt::format("{}.{}, {}", space, className, module); };
}

// One BSON document under construction, with the members the format gives: a member equal to its default is left out,
// every integer is 64 bits wide and a date is the milliseconds since 1970 of its clock value.
class Document {
 public:
  explicit Document(bson_t& value) : _value(&value) {}

  void Text(const char* key, std::string_view text) {
    bson_append_utf8(_value, key, -1, text.data(), static_cast<int>(text.size()));
  }
  void Integer(const char* key, int64_t value) {
    if (value != 0) bson_append_int64(_value, key, -1, value);
  }
  void Date(const char* key, DateTime date) {
    bson_append_date_time(_value, key, -1, (date.Ticks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond);
  }
  void Child(const char* key, const std::function<void(Document&)>& fill) { Nest(key, false, fill); }
  // An array whose elements `fill` appends under the keys "0", "1" and on.
  void Array(const char* key, const std::function<void(Document&)>& fill) { Nest(key, true, fill); }
  void Integers(const char* key, const std::vector<int>& values) {
    Array(key, [&](Document& array) {
      for (int value : values) bson_append_int64(array._value, array.NextKey(), -1, value);
    });
  }
  const char* NextKey() {
    _key = std::to_string(_count++);
    return _key.c_str();
  }

 private:
  void Nest(const char* key, bool isArray, const std::function<void(Document&)>& fill) {
    bson_t child;
    isArray ? bson_append_array_begin(_value, key, -1, &child) : bson_append_document_begin(_value, key, -1, &child);
    Document nested(child);
    fill(nested);
    isArray ? bson_append_array_end(_value, &child) : bson_append_document_end(_value, &child);
  }

  bson_t* _value;
  int _count = 0;
  std::string _key;
};

void AppendTeam(Document& team, const PlayerTeamData& data) {
  team.Integer("Id", data.Id);
  team.Text("Side", data.Side == TeamSide::PlayerLeft ? "PlayerLeft" : "PlayerRight");
  team.Text("Nickname", data.Nickname.value());
  team.Array("ChampionCardInfos", [&](Document& cards) {
    for (const ChampionCardInfo& card : data.ChampionCardInfos) {
      cards.Child(cards.NextKey(), [&](Document& info) {
        info.Integer("TableId", card.TableId);
        info.Integer("Level", card.Level);
      });
    }
  });
  team.Child("SummonerCardInfo", [&](Document& info) {
    info.Integer("TableId", data.SummonerCardInfo->TableId);
    info.Integer("Level", data.SummonerCardInfo->Level);
    info.Integer("TeamObjId", data.SummonerCardInfo->TeamObjId);
    info.Integer("SummonerObjId", data.SummonerCardInfo->SummonerObjId);
    info.Integers("GuardTowerObjIds", data.SummonerCardInfo->GuardTowerObjIds);
  });
  team.Integers("SpellCardIds", data.SpellCardIds);
  team.Integers("RuneIds", data.RuneIds);
  team.Integer("PlayerIconId", data.PlayerIconId);
}

// The file's bytes: zlib at its default level around the BSON array of the messages of `record`'s battle.
Bytes HandMadeReplay(const BattleRecord& record, const TypeNamer& typeOf) {
  bson_t root = BSON_INITIALIZER;
  Document messages(root);
  messages.Child(messages.NextKey(), [&](Document& start) {
    start.Text("$type", typeOf("RcStartGame"));
    start.Date("StartTime", record.StartTime);
  });
  messages.Child(messages.NextKey(), [&](Document& emotion) {
    emotion.Text("$type", typeOf("RbExpressEmotion"));
    emotion.Integer("ExecutionTick", 30);
    emotion.Integer("SenderUid", kRival);
    emotion.Text("EmotionType", "Thanks");
  });
  messages.Child(messages.NextKey(), [&](Document& finish) {
    finish.Text("$type", typeOf("RbFinishGame"));
    finish.Integer("ExecutionTick", kFinishTick);
    finish.Text("WinnerSide", "PlayerLeft");
    finish.Text("EndType", "SummonerDead");
  });
  messages.Child(messages.NextKey(), [&](Document& result) {
    result.Text("$type", typeOf("PcGameResult"));
    result.Text("GameModeType", "Pvp");
    result.Child("BattleRecord", [&](Document& battle) {
      battle.Text("GameMode", "Pvp");
      battle.Array("TeamDatas", [&](Document& teams) {
        for (const PlayerTeamData& team : record.TeamDatas) {
          teams.Child(teams.NextKey(), [&](Document& side) { AppendTeam(side, team); });
        }
      });
      battle.Text("WinnerSide", "PlayerLeft");
      battle.Date("StartTime", record.StartTime);
      battle.Integer("RandomSeed", record.RandomSeed);
      battle.Integer("Version", record.Version);
    });
  });
  Bytes document(bson_get_data(&root), bson_get_data(&root) + root.len);
  bson_destroy(&root);

  Bytes file(compressBound(document.size()));
  uLongf size = file.size();
  EXPECT_EQ(compress(file.data(), &size, document.data(), document.size()), Z_OK);
  file.resize(size);
  return file;
}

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

  static std::string PlainReplayName() { return GameRule::MakeReplayDataFileName(MakeRecord({})); }

  // A ranked battle with only what a side needs to enter it, few enough members to be written out by hand.
  static BattleRecord MakeBareRecord() {
    BattleRecord record{.GameMode = GameModeType::Pvp,
                        .WinnerSide = TeamSide::PlayerLeft,
                        .RandomSeed = 4321,
                        .Version = GameRule::ReplayFileVersion};
    for (const TeamSide side : {TeamSide::PlayerLeft, TeamSide::PlayerRight}) {
      const PlayerTeamData main = OfflineHelper::GetMainTeamData(side);
      const bool isMine = side == TeamSide::PlayerLeft;
      PlayerTeamData& team = record.TeamDatas.emplace_back(
          PlayerTeamData{.Id = isMine ? main.Id : kRival, .Side = side, .Nickname = isMine ? "Ann" : "Rival"});
      team.ChampionCardInfos = main.ChampionCardInfos;
      team.SummonerCardInfo = main.SummonerCardInfo;
      team.SpellCardIds = main.SpellCardIds;
      team.RuneIds = main.RuneIds;
      team.PlayerIconId = main.PlayerIconId;
    }
    // Whole milliseconds, which is what the file keeps.
    const DateTime now = Clock::ServiceNow();
    record.StartTime = {now.Ticks - now.Ticks % TimeSpan::kTicksPerMillisecond, DateTimeKind::Unspecified};
    return record;
  }

  // The messages of a battle that ends at `kFinishTick`, and its record.
  static ReplayMessageList MessagesOf(const BattleRecord& record) {
    auto start = std::make_shared<RcStartGame>();
    start->StartTime = record.StartTime;
    auto emotion = std::make_shared<RbExpressEmotion>();
    emotion->ExecutionTick = 30;
    emotion->SenderUid = kRival;
    emotion->EmotionType = EmotionType::Thanks;
    auto finish = std::make_shared<RbFinishGame>();
    finish->ExecutionTick = kFinishTick;
    finish->WinnerSide = TeamSide::PlayerLeft;
    finish->EndType = BattleEndType::SummonerDead;
    auto result = std::make_shared<PcGameResult>();
    result->GameModeType = GameModeType::Pvp;
    result->BattleRecord = record;
    return {start, emotion, finish, result};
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

// This build plays only its own version of the replay file, so a battle of another one offers none, file or no file.
TEST_F(BattleRecordsTest, OnlyABattleOfTheReplayVersionOfThisBuildOffersItsReplay) {
  const int current = GameRule::ReplayFileVersion;
  for (const auto& [version, offered] : {std::pair{current, true}, {current - 1, false}, {current + 1, false}}) {
    SCOPED_TRACE(version);
    BattleRecord record = MakeRecord(PlainReplayName());
    record.Version = version;
    Store().BattleRecords.clear();
    Store().ReplayMessages = MessagesOf(record);
    Store().InsertAndSaveBattleRecord(record);
    ASSERT_TRUE(fs::exists(DataFolder / PlainReplayName()));

    const UiDialogHandle log = Open("BattleLogDialog");
    EXPECT_EQ(Sees("BattleLogSlot/ReplayButton"), offered);
    EXPECT_EQ(Sees("BattleLogSlot/ReplayNotAvailableText"), !offered);
    G::UiManager().HideModal("BattleLogDialog");
    WaitUntilHidden(log);
    if (!offered) EXPECT_FALSE(Store().StartReplay(record));
  }
  EXPECT_FALSE(G::GameContext().IsReplay);
}

// A row is made for every battle before the log appears, but only the three in view are filled by then.
TEST_F(BattleRecordsTest, TheLogAppearsWithItsFirstThreeBattlesAndFillsTheOthersOnceShown) {
  for (int i = 0; i < 10; ++i) {
    BattleRecord record = MakeRecord({});
    record.StartTime = Clock::ServiceNow().AddMinutes(-i);
    Store().BattleRecords.push_back(record);
  }
  const auto filledRows = [this] {
    return std::ranges::count_if(Get("BattleLogDialog/Slots").Children(),
                                 [](const Node& row) { return row.ActiveSelf(); });
  };
  const UiDialogHandle log = G::UiManager().ShowPopup("BattleLogDialog");
  StepUntil([&] { return log.Dialog() && log.Dialog()->GetNode().ActiveInHierarchy(); });
  EXPECT_EQ(Get("BattleLogDialog/Slots").ChildCount(), 10);
  EXPECT_EQ(filledRows(), 3);
  StepUntil([&] { return log.Dialog()->IsShowAnimationFinished(); });
  EXPECT_EQ(filledRows(), 10);
  Screenshot("battle_log_rows");
}

// Even a developer's own line opens the profile that the server keeps: the record's bot profile is the opponent's.
TEST_F(BattleRecordsTest, ThePlayersOwnLineInTheLogOpensTheirOwnProfile) {
  BattleRecord record = MakeRecord({});
  record.TeamDatas[0].IsDevUser = true;
  record.TeamDatas[0].Nickname = "Played as";
  Store().BattleRecords = {record};
  Open("BattleLogDialog");
  WaitAndTap("BattleLogSlot/MyInfo");
  WaitFor(ByText(G::Uc().User->Name.value()).In("ProfileDialog"));
  EXPECT_FALSE(Sees(ByText("Played as").In("ProfileDialog")));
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
  Store().ReplayMessages = MessagesOf(record);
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
  expectElement("1.ExecutionTick", E::kInt64, 30);
  expectElement("1.SenderUid", E::kInt64, kRival);
  expectElement("2.ExecutionTick", E::kInt64, kFinishTick);
  expectElement("3.BattleRecord.StartTime", E::kDate, milliseconds);
  expectElement("3.BattleRecord.TeamDatas.1.Id", E::kInt64, kRival);

  const std::optional<ReplayMessageList> read = ReplayFile::Read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(ReplayFile::RecordOf(*read).StartTime.Ticks, record.StartTime.Ticks);

  const Bytes narrow = WithNarrowIntegers(document);
  EXPECT_THAT(BsonElements(narrow), testing::Contains(testing::Field(&E::Type, E::kInt32)));
  BattleRecord older = record;
  older.StartTime = record.StartTime.AddDays(-1);
  const fs::path old = DataFolder / GameRule::MakeReplayDataFileName(older);
  WriteFileAtomically(old, Deflate(narrow));
  const std::optional<ReplayMessageList> oldRead = ReplayFile::Read(old);
  ASSERT_TRUE(oldRead);
  EXPECT_TRUE(ValuesEqual(ValueOf(*oldRead), ValueOf(*read))) << ValueToString(ValueOf(*oldRead));
}

// Replays are shared between players, and another client may have written the one that is watched: a file made as the
// format has it, by the BSON library and zlib and not by our writer, plays to its end.
TEST_F(BattleRecordsTest, AFileOfTheFormatPlaysToItsEndWhateverItsModuleAndOursWritesTheSameBytes) {
  const BattleRecord record = MakeBareRecord();
  const ReplayMessageList ours = MessagesOf(record);
  EXPECT_EQ(ReplayFile::Encode(ours), HandMadeReplay(record, Named("GameCommon.Message", "velmor")));

  // A build before this one named the classes in its own namespace, a bare name is a name too, and another client names
  // its own module. The last of them is watched.
  for (const TypeNamer& typeOf :
       {Named("velmor", "velmor"), TypeNamer([](std::string_view className) { return std::string(className); }),
        Named("GameCommon.Message", "Another.Client.Messages")}) {
    const std::filesystem::path file = DataFolder / "shared.replay";
    WriteFileAtomically(file, HandMadeReplay(record, typeOf));
    SCOPED_TRACE(typeOf("RcStartGame"));
    const std::optional<ReplayMessageList> read = ReplayFile::Read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(ReplayFile::Encode(*read), ReplayFile::Encode(ours));
  }

  ASSERT_TRUE(G::BattleRecordContext().StartSharedReplay(DataFolder / "shared.replay"));
  WaitForStart(*this);
  WaitForResult(*this, kWholeBattle);
  EXPECT_TRUE(G::GameContext().IsReplay);
  EXPECT_EQ(Battle().Clock.GameControlTick, kFinishTick);
  EXPECT_TRUE(Sees("Victory"));

  // A class of the right name in a namespace that is neither ours nor the messages' is no message.
  const std::filesystem::path misnamed = DataFolder / "misnamed.replay";
  WriteFileAtomically(misnamed, HandMadeReplay(record, Named("GameCommon.Model", "velmor")));
  EXPECT_FALSE(ReplayFile::Read(misnamed));
}

}  // namespace
}  // namespace velmor
